/*
 * Passes an out-of-range table index to the runtime's fault report, naming the allowed range from
 * 1.
 */
#include "engine/table.h"

#include "runtime/core/debug.h"

namespace escape {

void reportTableIndex(const char* what, int index, int size) {
  rt::Debug::fault(rt::Fault::Kind::Table,
                   std::string(what) + " index " + std::to_string(index) + " is outside 1.." + std::to_string(size));
}

}  // namespace escape
