// The driver that runs the server's dialect on SQLite.
#pragma once

#include <memory>

#include "platform/db/sqlite/handles.h"

namespace palko::sqlite {

std::unique_ptr<Driver> make_driver(Database database);

}  // namespace palko::sqlite
