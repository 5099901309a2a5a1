#include "fit/FITFileEncoder.h"

#include "core/logging/ErrorLogging.h"
#include "fit/CRC.h"
#include "fit/FitRuntimeException.h"
#include "fit/custom/FitErrorLoggingTyp.h"
#include "platform/Text.h"

#include <QFile>

#include <numeric>
#include <utility>

namespace kelvo::fit {
namespace {

std::uint16_t crcOf(ByteSpan bytes, std::uint16_t start = 0)
{
    return std::accumulate(bytes.begin(), bytes.end(), start,
                           [](std::uint16_t crc, std::uint8_t byte) { return CRC::get16(crc, byte); });
}

/// The header and the CRCs are little-endian, whatever architecture the records declare.
Bytes fileHeader(std::size_t dataSize)
{
    Bytes header{Fit::FILE_HDR_SIZE, Fit::PROTOCOL_VERSION};
    appendLittleEndian<std::uint16_t>(header, Fit::PROFILE_VERSION);
    appendLittleEndian(header, static_cast<std::uint32_t>(dataSize));
    for (const char letter : {'.', 'F', 'I', 'T'})
        header.push_back(static_cast<std::uint8_t>(letter));
    appendLittleEndian(header, crcOf(header));
    return header;
}

}  // namespace

FITFileEncoder::FITFileEncoder()
{
    ErrorLogging::getInstance().addTarget(this);
}

FITFileEncoder::FITFileEncoder(const QString& file) : FITFileEncoder()
{
    open(file);
}

void FITFileEncoder::open(const QString& file)
{
    _file.reset();
    _openError.reset();
    _writeError.reset();
    _stream.clear();
    _lastMesgDefinition.fill(std::nullopt);

    const auto fail = [this](const QString& reason) {
        _openError = reason;
        raiseError(FitErrorLoggingTyp::ERROR_ENCODING_DESC + reason, FitErrorLoggingTyp::ERROR_ENCODING_CODE);
    };
    if (QFile existing(file); existing.exists() && !existing.remove()) {
        fail(existing.errorString());
        return;
    }
    auto opened = std::make_unique<AtomicFile>(file);
    if (const auto& error = opened->error())
        fail(*error);
    else
        _file = std::move(opened);
}

void FITFileEncoder::write(const Mesg& mesg)
{
    requireOpen();
    const auto& definition = _lastMesgDefinition.at(static_cast<std::size_t>(mesg.getLocalNum()));
    if (!definition || !definition->supports(mesg))
        write(MesgDefinition(mesg));
    mesg.write(_stream, &definition.value());
}

void FITFileEncoder::write(const MesgDefinition& definition)
{
    requireOpen();
    definition.write(_stream);
    _lastMesgDefinition.at(static_cast<std::size_t>(definition.getLocalNum())) = definition;
}

void FITFileEncoder::write(std::span<const Mesg> mesgs)
{
    for (const Mesg& mesg : mesgs)
        write(mesg);
}

void FITFileEncoder::close()
{
    requireOpen();
    const std::unique_ptr<AtomicFile> file = std::move(_file);
    Bytes records = std::exchange(_stream, {});
    const Bytes header = fileHeader(records.size());
    appendLittleEndian(records, crcOf(records, crcOf(header)));

    file->write(header);
    file->write(records);
    if (!file->commit()) {
        _writeError = file->error().value_or(QString());
        throw FitRuntimeException(*_writeError);
    }
}

void FITFileEncoder::discard()
{
    requireOpen();
    _file.reset();
    _stream = {};
}

void FITFileEncoder::requireOpen() const
{
    if (!_file)
        throw FitRuntimeException(u"File not open."_s);
}

}  // namespace kelvo::fit
