#include "services/key_value.h"

namespace OrvaneEngine {

// Defined here so that the interface's type information lives in one object file.
IKeyValue::~IKeyValue() = default;

}  // namespace OrvaneEngine
