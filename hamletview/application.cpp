#include "platform/runtime/host.h"
