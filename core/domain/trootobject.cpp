/*
 * Gives domain objects their readable class name, taken from the run-time type.
 */
#include <domain/trootobject.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

QString TRootObject::asString() const
{
    const char *mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return QString::fromLatin1(status == 0 ? demangled.get() : mangled);
}
