#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace kelvo {

/// Names the functions on the calling thread's stack, for the developer trace. The names come from the program's own
/// symbol table, so functions of anonymous namespaces and lambdas are named too; a stripped program names only what it
/// exports, and a function that the compiler has inlined has no frame of its own.
class CallStack
{
public:
    CallStack();
    ~CallStack();
    Q_DISABLE_COPY_MOVE(CallStack)

    static CallStack& getInstance();

    /// The demangled names of the functions on the stack from the caller of this outwards, at most `depth` of them. A
    /// frame that the symbol tables don't cover is an empty text. For the main thread only.
    QStringList functions(int depth);

private:
    QString nameAt(quintptr address);

    struct Symbols;
    std::unique_ptr<Symbols> _symbols;
    QHash<quintptr, QString> _names;
};

}  // namespace kelvo
