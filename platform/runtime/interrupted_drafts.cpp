/*
 * Makes draft files and sees that a signal removes them. A `Draft` puts pointers to its own
 * `listed_` entries into a fixed table, and the signal handler unlinks what the table points to.
 * The constructor holds the signals back until its entries are in, and the entries leave the table
 * before the `Draft` closes its folder or goes.
 */
#include "platform/runtime/interrupted_drafts.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

namespace palko {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// The drafts that live now. The handler reads them while the rest of the program may be between any two
// statements, so each is published whole, and cleared before it changes or goes.
std::array<std::atomic<const Draft::Listed*>, 16> drafts{};

void remove_drafts(int signal) {
  for (const std::atomic<const Draft::Listed*>& draft : drafts) {
    if (const Draft::Listed* listed = draft.load()) ::unlinkat(listed->folder, listed->name.c_str(), 0);
  }
  // The signal is blocked while its handler runs, so it has to be unblocked, with its default
  // action back, for the raise to take effect at once.
  std::signal(signal, SIG_DFL);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, signal);
  ::sigprocmask(SIG_UNBLOCK, &just, nullptr);
  std::raise(signal);
  // Process 1 of a namespace, as a run in a container is, ignores a signal at its default: it ends as the
  // signal would have ended it, with the status that a shell gives such an end.
  ::_exit(128 + signal);
}

sigset_t handled_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : kSignals) sigaddset(&signals, signal);
  return signals;
}

}  // namespace

void handle_interruptions() {
  static const bool handled = [] {
    for (const int signal : kSignals) {
      struct sigaction now {};
      // A signal that is ignored or has a handler already stays as it is: under nohup, SIGHUP goes
      // on being ignored.
      if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) continue;
      struct sigaction removing {};
      removing.sa_handler = remove_drafts;
      // The other signals wait while one is handled, so a second one doesn't break into the
      // removal.
      removing.sa_mask = handled_signals();
      ::sigaction(signal, &removing, nullptr);
    }
    return true;
  }();
  (void)handled;
}

HeldInterruptions::HeldInterruptions() {
  const sigset_t held = handled_signals();
  ::pthread_sigmask(SIG_BLOCK, &held, &before_);
}

HeldInterruptions::~HeldInterruptions() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

namespace {

int list(const Draft::Listed& draft) {
  for (size_t slot = 0; slot < drafts.size(); ++slot) {
    // Set afresh for each slot, because a failed exchange overwrites it with the pointer found
    // there.
    const Draft::Listed* empty = nullptr;
    if (drafts[slot].compare_exchange_strong(empty, &draft)) return static_cast<int>(slot);
  }
  return -1;
}

// The slot number is reset as well, so a second call can't clear a slot that another draft has
// taken since.
void unlist(int& slot) {
  if (slot >= 0) drafts[slot].store(nullptr);
  slot = -1;
}

// Eight letters and digits: a name that another run chose is met once in a trillion or so.
std::string random_name() {
  constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[8];
  // `getrandom` may be interrupted or give fewer bytes than asked for; the loop goes on until all
  // 8 are there.
  for (size_t got = 0; got < sizeof bytes;) {
    const ssize_t more = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (more < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category());
    if (more > 0) got += more;
  }
  std::string name = ".palko-";
  // The remainder by 36 picks the letter: byte 200 leaves 20, which is "u".
  for (const unsigned char byte : bytes) name += kLetters[byte % (sizeof kLetters - 1)];
  static_assert(sizeof ".palko-" - 1 + sizeof bytes == Draft::kNameLength);
  return name;
}

int make_new(int folder, const std::string& name, mode_t mode) {
  return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

}  // namespace

Draft::Draft(const std::filesystem::path& folder, mode_t mode, const char* companion) {
  handle_interruptions();
  constexpr int kTries = 100;
  const HeldInterruptions held;
  folder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  // EEXIST stands for "try another name", so starting with it enters the loop, while a folder that
  // can't be opened skips it.
  int cause = folder_ < 0 ? errno : EEXIST;
  for (int tries = 0; tries < kTries && cause == EEXIST; ++tries) {
    listed_[0] = {folder_, random_name()};
    listed_[1] = {folder_, companion ? listed_[0].name + companion : ""};
    descriptor_ = make_new(folder_, listed_[0].name, mode);
    if (descriptor_ < 0) {
      cause = errno;
      continue;
    }
    // Here -2 means that no companion was asked for and -1 that making it failed; only a failure
    // drops the draft and goes on below.
    if (const int beside = companion ? make_new(folder_, listed_[1].name, mode) : -2; beside != -1) {
      if (beside >= 0) ::close(beside);
      // A path that isn't empty marks the files as the draft's to remove; the destructor goes by
      // it.
      path_ = folder / listed_[0].name;
      slots_[0] = list(listed_[0]);
      if (companion) slots_[1] = list(listed_[1]);
      return;
    }
    // `errno` is saved first, since the two calls that follow may change it.
    cause = errno;
    ::close(std::exchange(descriptor_, -1));
    ::unlinkat(folder_, listed_[0].name.c_str(), 0);
  }
  // The destructor doesn't run for a constructor that throws, so the folder is closed here.
  if (folder_ >= 0) ::close(folder_);
  throw std::system_error(cause, std::generic_category());
}

Draft::~Draft() {
  close();
  if (!path_.empty()) {
    for (const Listed& listed : listed_) {
      if (!listed.name.empty()) ::unlinkat(folder_, listed.name.c_str(), 0);
    }
    // The slots are cleared before the folder is closed: its number could then be given to another
    // folder, and the handler would unlink there.
    for (int& slot : slots_) unlist(slot);
  }
  ::close(folder_);
}

void Draft::close() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

void Draft::taken() {
  // This has to come before `kept`, which empties the path that is tested here.
  if (!path_.empty() && !listed_[1].name.empty()) ::unlinkat(folder_, listed_[1].name.c_str(), 0);
  kept();
}

bool Draft::link_as(const std::filesystem::path& to) const {
  // The draft's name is looked up in the open folder, but a relative `to` starts from the current
  // directory.
  if (::linkat(folder_, name(), AT_FDCWD, to.c_str(), 0) != 0) return false;
  ::unlinkat(folder_, name(), 0);
  return true;
}

bool refuses_rename_flags(int cause) { return cause == EINVAL || cause == ENOSYS || cause == EOPNOTSUPP; }

void Draft::kept() {
  close();
  for (int& slot : slots_) unlist(slot);
  path_.clear();
}

}  // namespace palko
