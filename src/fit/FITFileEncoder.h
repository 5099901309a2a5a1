#pragma once

#include "core/logging/ErrorSource.h"
#include "fit/Fit.h"
#include "fit/Mesg.h"
#include "fit/MesgDefinition.h"
#include "fit/MesgListener.h"
#include "platform/AtomicFile.h"
#include "platform/Bytes.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace kelvo::fit {

/// Writes one FIT file: the header, the records with a definition wherever one is needed, and the CRC. The file
/// appears only when `close` succeeds, so no reader ever finds a part of it under a valid CRC.
///
/// A failure to open is announced as an error event; every other failure throws `FitRuntimeException`.
class FITFileEncoder : public ErrorSource, public MesgListener, public MesgDefinitionListener
{
    Q_OBJECT

public:
    FITFileEncoder();
    explicit FITFileEncoder(const QString& file);

    /// Deletes a file that is already there.
    void open(const QString& file);
    /// Why the last `open` failed, if it did.
    const std::optional<QString>& openError() const { return _openError; }
    /// The platform's text for the failure to open or to write the file, if there was one.
    std::optional<QString> ioError() const { return _openError ? _openError : _writeError; }

    void write(const Mesg& mesg);
    void write(const MesgDefinition& definition);
    void write(std::span<const Mesg> mesgs);
    void onMesg(const Mesg& mesg) override { write(mesg); }
    void onMesgDefinition(const MesgDefinition& definition) override { write(definition); }

    void close();
    /// Closes without making the file.
    void discard();

private:
    void requireOpen() const;

    std::unique_ptr<AtomicFile> _file;
    std::optional<QString> _openError;
    /// Why the file that was written could not be put in its place.
    std::optional<QString> _writeError;
    /// The records so far. They wait here because the header, which comes first, holds their size.
    Bytes _stream;
    std::array<std::optional<MesgDefinition>, Fit::MAX_LOCAL_MESGS> _lastMesgDefinition;
};

}  // namespace kelvo::fit
