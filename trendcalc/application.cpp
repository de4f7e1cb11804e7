#include "platform/runtime/application.h"

#include "platform/runtime/host.h"

// Makes the library's application object, which the host then owns.
PALKO_EXPORT palko::Application* app_reporter_functions() { return new palko::Application(__func__); }
