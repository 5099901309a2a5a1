#include "platform/RunScope.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace kelvo {
namespace {

RunScope* currentScope = nullptr;

/// Objects that wait for their deletion may still use the instances, so they go first.
void flushDeferredDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

RunScope::RunScope() : _outer(std::exchange(currentScope, this)) {}

RunScope::~RunScope()
{
    flushDeferredDeletions();
    while (!_entries.empty()) {
        // The entry stays listed while its object dies: a member that asks for its owner must not make a second one.
        const auto newest = std::ssize(_entries) - 1;
        std::exchange(_entries.back().owner, nullptr).reset();
        _entries.erase(_entries.begin() + newest);
        flushDeferredDeletions();
    }
    currentScope = _outer;
}

void RunScope::add(Entry entry)
{
    if (!currentScope)
        qFatal("%s is used outside a RunScope", entry.type.name());
    currentScope->_entries.push_back(std::move(entry));
}

void* RunScope::lookUp(std::type_index type)
{
    if (!currentScope)
        return nullptr;
    const auto& entries = currentScope->_entries;
    const auto entry = std::ranges::find(entries.rbegin(), entries.rend(), type, &Entry::type);
    return entry == entries.rend() ? nullptr : entry->object;
}

}  // namespace kelvo
