#pragma once

#include "platform/Bytes.h"

#include <QString>

#include <cstdint>

// A frame's command text is its byte values in decimal between single blanks: "84 12 0 0 0 0 0 0 0 0 0 96".

namespace kelvo {

QString commandText(ByteSpan frame);

/// The frame that a command text stands for, followed by the extra bytes. Each value gives its low 8 bits.
Bytes generateNativeProzessBuffer(const QString& text, ByteSpan extraBytes = {});

/// Appends an address or a length the way both families' frames hold it: 24 bits, little-endian.
void appendField(Bytes& frame, std::uint32_t value);

}  // namespace kelvo
