#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace kelvo {

namespace webPage {

constexpr QByteArrayView UTF8_BOM = "\xEF\xBB\xBF";

inline bool startsWithIgnoringCase(QByteArrayView text, QByteArrayView prefix)
{
    return text.size() >= prefix.size() && qstrnicmp(text.data(), prefix.size(), prefix.data(), prefix.size()) == 0;
}

/// A space, tab, line or page break.
inline bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline QByteArrayView withoutLeadingBlanks(QByteArrayView text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    return text.sliced(start);
}

/// What follows the byte-order marks and blanks at the start; scripts that are put together from several files may
/// leave a mark of each.
inline QByteArrayView withoutBomAndBlanks(QByteArrayView text)
{
    for (text = withoutLeadingBlanks(text); text.startsWith(UTF8_BOM);)
        text = withoutLeadingBlanks(text.sliced(UTF8_BOM.size()));
    return text;
}

/// The length of the comment or processing instruction that opens `text`: 0 when there is none, -1 when it is cut off.
inline qsizetype leadingMarkupLength(QByteArrayView text)
{
    const bool comment = text.startsWith("<!--");
    if (!comment && !text.startsWith("<?"))
        return 0;
    const QByteArrayView closing = comment ? "-->" : "?>";
    const qsizetype end = text.indexOf(closing, comment ? 4 : 2);
    return end < 0 ? -1 : end + closing.size();
}

}  // namespace webPage

/// Whether an answer is an HTML page. Portals and proxies send theirs in place of anything, with a success status.
///
/// A page may open with a byte-order mark, and with blanks, comments and processing instructions (such as the XML
/// declaration of an XHTML page) before its doctype or `<html>`.
inline bool isWebPage(QByteArrayView body)
{
    using namespace webPage;
    QByteArrayView rest = withoutBomAndBlanks(body);
    for (qsizetype length = leadingMarkupLength(rest); length != 0; length = leadingMarkupLength(rest)) {
        if (length < 0)
            return false;
        rest = withoutLeadingBlanks(rest.sliced(length));
    }
    return startsWithIgnoringCase(rest, "<html") ||
           (startsWithIgnoringCase(rest, "<!doctype") &&
            startsWithIgnoringCase(withoutLeadingBlanks(rest.sliced(9)), "html"));
}

}  // namespace kelvo
