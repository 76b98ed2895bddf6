// A host that creates the substance library, imports the example files,
// lists the substances and ends without calling Destroy. Arguments: the
// folder of the example files, and "application" to end as PLOVA does, with
// a QCoreApplication that is gone before the process exits. Prints the
// substance list; exits 1 when a call fails.
#include <drav_units/dravapi.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

int Fail()
{
    char buffer[1000] = {};
    int32_t size = sizeof buffer;
    GetLastError(buffer, &size);
    std::fprintf(stderr, "%s\n", buffer);
    return 1;
}

int UseLibrary(const std::string &folder)
{
    const std::string substances = folder + "/Substances.csv";
    const std::string metabolites = folder + "/Metabolites.csv";
    if (!Create(".") || !ImportSubstances(substances.c_str(), ",", ".", "\"", 1, 1)
        || !ImportMetabolites(metabolites.c_str(), ",", ".", "\"", 1))
        return Fail();
    int32_t size = 0;
    GetSubstancesGUIDList(nullptr, &size);
    std::vector<char> list(static_cast<std::size_t>(size));
    if (!GetSubstancesGUIDList(list.data(), &size))
        return Fail();
    std::printf("%s\n", list.data());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    std::unique_ptr<QCoreApplication> application;
    if (argc > 2 && std::strcmp(argv[2], "application") == 0)
        application = std::make_unique<QCoreApplication>(argc, argv);
    return UseLibrary(argv[1]);
}
