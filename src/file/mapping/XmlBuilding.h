#pragma once

#include "core/utils/DecimalText.h"

#include <QString>

#include <pugixml.hpp>

#include <new>
#include <sstream>
#include <string>

/// Short forms for building and printing a pugixml document, all of which throw when memory runs out.
namespace kelvo::xml {

using Node = pugi::xml_node;

/// pugixml tells of exhausted memory only by its results, and would go on to print a document with holes.
inline void require(bool allocated)
{
    if (!allocated)
        throw std::bad_alloc();
}

inline Node add(Node parent, const char* name)
{
    const Node element = parent.append_child(name);
    require(*element.name() != '\0');
    return element;
}

inline void add(Node parent, const char* name, const char* text)
{
    require(add(parent, name).text().set(text));
}

inline void add(Node parent, const char* name, const QString& text)
{
    add(parent, name, text.toUtf8().constData());
}

inline void addNumber(Node parent, const char* name, double number)
{
    add(parent, name, DecimalText(number).c_str());
}

inline void setAttribute(Node element, const char* name, const char* value)
{
    require(element.append_attribute(name).set_value(value));
}

inline void print(Node node, pugi::xml_writer& writer, unsigned depth = 0)
{
    node.print(writer, "  ", pugi::format_indent, pugi::encoding_utf8, depth);
}

inline std::string printed(Node node, unsigned depth = 0)
{
    std::ostringstream text;
    text.exceptions(std::ios::badbit);
    pugi::xml_writer_stream writer(text);
    print(node, writer, depth);
    return text.str();
}

}  // namespace kelvo::xml
