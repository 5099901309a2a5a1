/*
 * Writes a log as TCX or FIT. TCX text runs from `ActivityTCXMapper` through a `BlockWriter` to a
 * callback, which either fills an `AtomicFile` or collects the whole text in memory. FIT goes
 * through `ActivityFITMapper` with an encoder made for the target file. Both saves hand failures
 * back as a `FileResult`, while `generateTCX` lets exceptions through.
 */
#include "file/FileHandler.h"

#include "core/debug/Debug.h"
#include "file/mapping/ActivityFITMapper.h"
#include "file/mapping/ActivityTCXMapper.h"
#include "fit/FITFileEncoder.h"
#include "platform/AtomicFile.h"
#include "platform/Bytes.h"
#include "platform/Text.h"

#include <pugixml.hpp>

#include <exception>
#include <functional>
#include <utility>

namespace kelvo {
namespace {

/// Gathers the serialiser's small pieces into blocks, so that the text of a long ride is never in memory as a whole.
class BlockWriter : public pugi::xml_writer
{
public:
    explicit BlockWriter(std::function<void(const QByteArray&)> takeBlock) : _takeBlock(std::move(takeBlock)) {}

    void write(const void* data, std::size_t size) override
    {
        constexpr qsizetype BLOCK_SIZE = 256 * 1024;
        _block.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
        if (_block.size() >= BLOCK_SIZE)
            flush();
    }

    void flush()
    {
        // The callback must use or copy the bytes before it returns, since the buffer is filled
        // again. `resize(0)` keeps its memory for the next block, which `clear` would release.
        _takeBlock(_block);
        _block.resize(0);
    }

private:
    std::function<void(const QByteArray&)> _takeBlock;
    QByteArray _block;
};

void serialiseTCX(const Activity& log, std::function<void(const QByteArray&)> takeBlock)
{
    constexpr QByteArrayView DECLARATION = R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)";
    BlockWriter writer(std::move(takeBlock));
    writer.write(DECLARATION.data(), DECLARATION.size());
    ActivityTCXMapper::printXML(log, writer);
    // The last piece is usually smaller than a block and would be lost without this, as the
    // destructor doesn't flush.
    writer.flush();
}

/// Nothing else is done about it here: the result tells the caller.
void traceIOError(const std::optional<QString>& error)
{
    if (error)
        Debug::error(u"IOErrorEvent: "_s + *error);
}

}  // namespace

FileResult FileHandler::saveTCX(const QString& file, const Activity& log)
{
    AtomicFile output(file);
    try {
        serialiseTCX(log, [&output](const QByteArray& block) { output.write(asByteSpan(block)); });
    } catch (const std::exception& error) {
        // An exception, such as the one for a log without a start date, ends the save before
        // `commit`.
        return {QString::fromUtf8(error.what())};
    }
    if (!output.commit())
        traceIOError(output.error());
    return {output.error()};
}

FileResult FileHandler::saveFIT(const QString& file, const Activity& log)
{
    return generateFit(log, file);
}

QByteArray FileHandler::generateTCX(const Activity& log)
{
    QByteArray text;
    serialiseTCX(log, [&text](const QByteArray& block) { text += block; });
    return text;
}

FileResult FileHandler::generateFit(const Activity& log, const QString& file)
{
    fit::FITFileEncoder encoder(file);
    const FileResult result = ActivityFITMapper::getInstance(log).generateFIT(encoder);
    // Asked only after `generateFIT` has closed or discarded the encoder, so that a failure in
    // closing is traced too.
    traceIOError(encoder.ioError());
    return result;
}

}  // namespace kelvo
