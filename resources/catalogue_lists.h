#pragma once
// CatalogueLists: the lists the generated catalogues are made from — resource names by kind, layers,
// tags, preference keys and localized keys — and the reading of them from a folder of list files.
//
//   std::vector<std::string> errors;
//   std::optional<CatalogueLists> lists = CatalogueLists::ReadFolder("game/content", errors);
//
// List files ("<name>.txt", UTF-8, one entry per line; blank lines and lines starting with '#' are
// skipped, surrounding blanks and a CR before the line end are dropped):
//   <kind>.txt         resource names of one kind, in catalogue order; <kind> is the kind's nested
//                      class of R: "audioclip", "gameobject", "sprite", "strings", "int32", ...
//   layers.txt         "<name> <host layer number 0..31>"
//   tags.txt           tag names
//   preferences.txt    "<nested class of R2> <key>", e.g. "integers ClassicModeBest"
//   localized.txt      "<nested class of R3> <key>", e.g. "audios a"
// A file that is absent is an empty list. An unknown file name or a malformed line is an error.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/res.h"

namespace OrvaneEngine::ResourceManagement {

struct CatalogueLayer {
    std::string name;
    int number = 0;  // the host's layer number; the mask is 1 << number
};

class CatalogueLists {
public:
    std::map<Res, std::vector<std::string>, ResOrder> resources;
    std::vector<CatalogueLayer> layers;
    std::vector<std::string> tags;
    std::map<std::string, std::vector<std::string>> preferences;  // nested class of R2 -> keys
    std::map<std::string, std::vector<std::string>> localized;    // nested class of R3 -> keys

    // The nested class of R for a kind ("audioclip", "strings", "physicsmaterial2d", ...).
    [[nodiscard]] static std::string KindClassName(Res res);
    // The kind whose nested class of R is `name`; None when there is none.
    [[nodiscard]] static Res KindOfClassName(std::string_view name);

    // Reads the list files of `folder` (see the file comment). Nothing, with the reasons appended to
    // `errors` as "<file>:<line>: <reason>", when a file cannot be read or holds a malformed line.
    [[nodiscard]] static std::optional<CatalogueLists> ReadFolder(const std::string& folder,
                                                                  std::vector<std::string>& errors);
};

}  // namespace OrvaneEngine::ResourceManagement
