#pragma once

#include <QtGlobal>

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace kelvo {

/// Owns the single instances of one run of the app, and destroys them in reverse order of their creation.
///
/// `main` holds one scope and each test its own. The static functions work on the newest living scope. A service that
/// needs another in its destructor asks for it in its constructor too, so that the other is older and outlives it.
class RunScope
{
public:
    RunScope();
    ~RunScope();
    Q_DISABLE_COPY_MOVE(RunScope)

    /// The run's `T`, made as an `Implementation` on first use.
    template <typename T, typename Implementation = T>
    static T& instance()
    {
        if (T* existing = find<T>())
            return *existing;
        return provide<T, Implementation>();
    }

    /// Makes an `Implementation`, which is the run's `T` from now on.
    template <typename T, typename Implementation = T, typename... Arguments>
    static Implementation& provide(Arguments&&... arguments)
    {
        auto object = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
        add({typeid(T), static_cast<T*>(object.get()), object});
        return *object;
    }

    /// Lets an object that outlives the scope be the run's `T`.
    template <typename T>
    static void lend(T& object)
    {
        add({typeid(T), &object, nullptr});
    }

    /// The run's `T`, or null while there is none.
    template <typename T>
    static T* find()
    {
        return static_cast<T*>(lookUp(typeid(T)));
    }

    /// The run's `T`, which the program must have provided at its start.
    template <typename T>
    static T& require()
    {
        T* object = find<T>();
        if (!object)
            qFatal("This run has no %s", typeid(T).name());
        return *object;
    }

private:
    struct Entry
    {
        std::type_index type;
        void* object;
        std::shared_ptr<void> owner;
    };

    static void add(Entry entry);
    static void* lookUp(std::type_index type);

    std::vector<Entry> _entries;
    RunScope* _outer;
};

}  // namespace kelvo
