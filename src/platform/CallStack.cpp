#include "platform/CallStack.h"

#include "platform/RunScope.h"

#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace kelvo {

/// The modules of this process, as libdw sees them. Libraries that are loaded later are reported again on demand.
struct CallStack::Symbols
{
    Symbols() { report(); }
    ~Symbols() { dwfl_end(dwfl); }
    Q_DISABLE_COPY_MOVE(Symbols)

    void report()
    {
        dwfl_report_begin(dwfl);
        dwfl_linux_proc_report(dwfl, getpid());
        dwfl_report_end(dwfl, nullptr, nullptr);
    }

    Dwfl_Module* moduleAt(Dwarf_Addr address)
    {
        if (Dwfl_Module* module = dwfl_addrmodule(dwfl, address))
            return module;
        report();
        return dwfl_addrmodule(dwfl, address);
    }

    // The names come from each module's own symbol tables. The standard search for separate debugging files would
    // also load a client that fetches them over the network, which a trace line must never set off.
    static int withoutDebugFiles(Dwfl_Module* /*module*/, void** /*userdata*/, const char* /*name*/,
                                 Dwarf_Addr /*base*/, const char* /*fileName*/, const char* /*debugLink*/,
                                 GElf_Word /*crc*/, char** /*debugFileName*/)
    {
        return -1;
    }

    static constexpr Dwfl_Callbacks CALLBACKS{.find_elf = dwfl_linux_proc_find_elf,
                                              .find_debuginfo = withoutDebugFiles,
                                              .section_address = nullptr,
                                              .debuginfo_path = nullptr};
    Dwfl* dwfl = dwfl_begin(&CALLBACKS);
};

CallStack::CallStack() : _symbols(std::make_unique<Symbols>()) {}

CallStack::~CallStack() = default;

CallStack& CallStack::getInstance()
{
    return RunScope::instance<CallStack>();
}

[[gnu::noinline]] QStringList CallStack::functions(int depth)
{
    std::vector<void*> frames(static_cast<std::size_t>(depth + 1));
    const int found = backtrace(frames.data(), static_cast<int>(frames.size()));

    QStringList names;
    // Frame 0 is this function.
    for (int frame = 1; frame < found; ++frame) {
        // A return address may already lie in the next function when the call was the last instruction.
        names.append(nameAt(reinterpret_cast<quintptr>(frames[static_cast<std::size_t>(frame)]) - 1));
    }
    return names;
}

QString CallStack::nameAt(quintptr address)
{
    if (const auto known = _names.constFind(address); known != _names.cend())
        return *known;

    QString name;
    if (Dwfl_Module* module = _symbols->moduleAt(address)) {
        if (const char* symbol = dwfl_module_addrname(module, address)) {
            int status = 0;
            char* demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
            name = QString::fromUtf8(status == 0 ? demangled : symbol);
            std::free(demangled);  // NOLINT(cppcoreguidelines-no-malloc): the demangler's own buffer
        }
    }
    _names.insert(address, name);
    return name;
}

}  // namespace kelvo
