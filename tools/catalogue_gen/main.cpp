// orvane_catalogue_gen: writes the generated catalogues R, R2 and R3 (r.h, r2.h, r3.h) from a folder
// of resource list files. The build runs it whenever a list changes.
//
//   orvane_catalogue_gen <folder of list files> <output folder>
//
// Exits with 0 when all three files were written, 1 (with the reasons on stderr) when a list is
// malformed or a name gives no valid member; no file is touched then.

#include <iostream>
#include <string>
#include <vector>

#include "resources/catalogue_lists.h"
#include "resources/catalogue_writer.h"

int main(int argc, char** argv) {
    using OrvaneEngine::ResourceManagement::CatalogueLists;
    using OrvaneEngine::ResourceManagement::CatalogueWriter;

    if (argc != 3) {
        std::cerr << "usage: orvane_catalogue_gen <folder of list files> <output folder>\n";
        return 2;
    }
    std::vector<std::string> errors;
    const auto lists = CatalogueLists::ReadFolder(argv[1], errors);
    if (lists) CatalogueWriter::WriteAll(*lists, argv[2], errors);
    for (const std::string& error : errors) std::cerr << "orvane_catalogue_gen: " << error << "\n";
    return errors.empty() ? 0 : 1;
}
