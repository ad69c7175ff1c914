#pragma once
// Extensions: questions about a resource kind that the editor tools ask while they fill the authoring
// catalogue.
//
//   if (Extensions::IsToExclude(Res::Mesh)) continue;

#include "resources/res.h"

namespace OrvaneEngine::Extensions {

class Extensions {
public:
    // Whether the authoring catalogue's ResToInclude / ResToExclude holds `res` (never outside the
    // editor, where there is no authoring catalogue).
    [[nodiscard]] static bool IsToInclude(ResourceManagement::Res res);
    [[nodiscard]] static bool IsToExclude(ResourceManagement::Res res);
};

}  // namespace OrvaneEngine::Extensions
