/*
 * Holds the one context that all callers of `host` share.
 */
#include "platform/runtime/host.h"

namespace palko {

HostContext& host() {
  static HostContext context;
  return context;
}

}  // namespace palko
