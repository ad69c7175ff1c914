/*
 * Answers whether a resource kind is in one of the authoring lists by a linear search, asking
 * ZULResource for the list on each call and caching nothing.
 */
#include "resources/extensions.h"

#include <algorithm>

#include "resources/zul_resource.h"

namespace OrvaneEngine::Extensions {

using ResourceManagement::Res;
using ResourceManagement::ZULResource;

namespace {
bool Holds(const std::vector<Res>& kinds, Res res) {
    return std::ranges::find(kinds, res) != kinds.end();
}
}  // namespace

bool Extensions::IsToInclude(Res res) {
    return Holds(ZULResource::ResToInclude(), res);
}

bool Extensions::IsToExclude(Res res) {
    return Holds(ZULResource::ResToExclude(), res);
}

}  // namespace OrvaneEngine::Extensions
