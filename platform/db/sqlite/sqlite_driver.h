// The driver that runs the server's dialect on SQLite.
#pragma once

#include <memory>

#include "platform/db/sqlite/handles.h"
#include "platform/db/sqlite/writer_lock.h"

namespace palko::sqlite {

// The driver holds the writer lock, if it is given one, for as long as it lives.
std::unique_ptr<Driver> make_driver(Database database, WriterLock writers = {});

}  // namespace palko::sqlite
