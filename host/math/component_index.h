#pragma once
// detail: the landing place of an out-of-range operator[] on the math value types.
//
// Not for callers. A bad index logs an error naming the type and answers a scratch float that reads 0,
// so a bad read gives 0 and a bad write lands nowhere instead of in a neighbouring object's memory.

namespace Host::detail {

float& OutOfRangeComponent(const char* typeName, int index, int count) noexcept;

}  // namespace Host::detail
