#pragma once

#include "platform/Text.h"
#include "sim/services/WebAnswer.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

namespace kelvo {

/// A message of a service in place of a file, dressed so that its first bytes don't give it away.
struct DressedMessage
{
    const char* dress;
    sim::WebAnswer answer;
};

/// An answer without a declared type.
inline sim::WebAnswer undeclared(const QByteArray& body)
{
    return {.body = body};
}

namespace dressed {

inline const QByteArray BOM = "\xEF\xBB\xBF";

/// Padded with blanks to a length that the GPS computer would take for two lines of an image.
inline QByteArray padded(const QByteArray& body)
{
    return body.leftJustified(155, ' ');
}

inline sim::WebAnswer data(const QByteArray& body, const QByteArray& type = "application/octet-stream")
{
    return sim::WebAnswer::data(padded(body), type);
}

}  // namespace dressed

/// Messages that show what they are once what may come before them is passed over, then text that only the type
/// declared for it shows to be a message.
inline std::vector<DressedMessage> dressedMessages()
{
    using namespace dressed;
    return {
        {"JSON behind a byte-order mark", data(BOM + R"({"error":"unknown device"})")},
        {"a lone JSON value behind a byte-order mark", undeclared(padded(BOM + " \r\n\"unknown device\""))},
        {"XML without its declaration", data("<error><code>404</code><message>unknown device</message></error>")},
        {"XML after a comment and a stylesheet", data("<!-- 404 --><?xml-stylesheet href=\"e.xsl\"?>\n<error/>")},
        {"an XML declaration behind a byte-order mark", data(BOM + "<?xml version=\"1.0\"?><error>unknown")},
        {"a web page after a comment", data("<!-- portal -->\n<!DOCTYPE html><p>Sign in to go on<br>")},
        {"a web page behind a byte-order mark", undeclared(padded(BOM + "<html><body><p>Sign in to go on<br>"))},
        {"a web page behind a processing instruction", data("<?php session_start(); ?>\n<!doctype  html><p>Sign in")},
        {"JSON in Latin-1", data("{\"error\":\"Ger\xE4t unbekannt\"}")},
        {"JSON padded with zero bytes", data(QByteArray(R"({"error":"unknown device"})") + QByteArray(129, '\0'))},
        {"XML padded with zero bytes", data(QByteArray("<error>unknown device</error>") + QByteArray(126, '\0'))},
        {"a web page behind a blank and two byte-order marks", data(" " + BOM + BOM + "<html><p>Sign in to go on")},
        {"nothing but blanks", data("\r\n \r\n")},
        {"a byte-order mark alone", undeclared(BOM)},
        {"text declared a web page", data("Service unavailable", "text/html; charset=utf-8")},
        {"a fragment declared a web page", data("<p>No firmware for this device<br>", "text/html")},
        {"a fragment declared XHTML", data("<p>No firmware for this device<br>", "application/xhtml+xml")},
        {"text declared XML", data("Gerät unbekannt", "text/xml")},
        {"text declared a structured XML type", data("unknown device", "application/problem+xml")},
        {"text declared JSON", data("unknown device", "Application/JSON")},
        {"text declared JSON the old way", data("unknown device", "application/x-json")},
        {"text declared a web page the old way", data("unknown device", "text/x-html")},
    };
}

/// Content types that say nothing of a message, with which a sound file must pass.
inline const QList<QByteArray> ANY_TYPE{{},
                                        "application/octet-stream",
                                        "binary/octet-stream",
                                        "text/plain; charset=us-ascii",
                                        "application/x-srecord",
                                        "application/vnd.kelvo.firmware"};

/// The types of the messages that a service sends in place of a file.
inline const QList<QByteArray> MESSAGE_TYPES{
    "text/html; charset=utf-8", "application/xhtml+xml", "text/xml",  "application/xml",
    "application/problem+xml",  "application/json",      "text/json", "application/problem+json"};

/// Bytes as they make up an image: no text at all but the line ends where the GPS computer's transfer leaves a byte
/// out, after every 77 bytes and at the end.
inline QByteArray binaryImage(qsizetype length)
{
    QByteArray image(length, '\0');
    QRandomGenerator noise(7);
    std::ranges::generate(image, [&noise] { return static_cast<char>(noise.generate()); });
    for (qsizetype position = 77; position < length; position += 78)
        image[position] = '\n';
    if (length > 0)
        image.back() = '\n';
    return image;
}

/// The file, declared as `type` or, when that is empty, without a type.
inline sim::WebAnswer declaredAs(const QByteArray& file, const QByteArray& type)
{
    return type.isEmpty() ? undeclared(file) : sim::WebAnswer::data(file, type);
}

}  // namespace kelvo
