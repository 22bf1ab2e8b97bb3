// Starts a program on the X display and times its windows from outside: when each top-level
// window is mapped, first drawn on (DAMAGE extension) and unmapped, in milliseconds from just
// before the fork. Its own memory (Private_Dirty: heap and written pages) is read while the first
// window is the only one shown; its threads and own memory again 2 s after the last of the N
// windows is first drawn on, and once more just before it is ended. Optionally its CPU time over
// an idle stretch from that 2-s reading on (the first drawing may be the server's, with the
// program's own paint still to come), and its peak resident memory when it is ended.
// The pages it read from disk (major faults) are read as each window is seen first drawn on.
// A program that has not drawn on its N windows after --give-up seconds (30) is ended.
//
//   window_watch [--windows N] [--idle SECONDS] [--give-up SECONDS] -- PROGRAM [ARGUMENTS...]
//
// Prints one line of key=value pairs. The times are taken when the X server's event reaches
// this process, so they carry the server's and the scheduler's latency (well under 1 ms on an
// idle machine), not the client's own clock.

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

struct Window {
  double mapped = -1, painted = -1, unmapped = -1;
};

struct Options {
  int windows = 1;
  double idleSeconds = 0;
  double giveUpSeconds = 30;
  char** program = nullptr;
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: window_watch [--windows N] [--idle SECONDS] [--give-up SECONDS] -- "
               "PROGRAM [ARGS...]\n");
  std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (i + 1 >= argc) Usage();
    if (std::strcmp(argv[i], "--windows") == 0)
      options.windows = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--idle") == 0)
      options.idleSeconds = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--give-up") == 0)
      options.giveUpSeconds = std::atof(argv[++i]);
    else
      Usage();
  }
  if (i + 1 >= argc || options.windows < 1) Usage();
  options.program = argv + i + 1;
  return options;
}

// CPU time of every thread of the process, in nanoseconds, as the scheduler counts it.
double CpuNs(pid_t pid) {
  double total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double ns = 0;
    if (schedstat >> ns) total += ns;
  }
  return total;
}

// The fields of /proc/PID/stat after the name, from field 3 (the state) on.
std::vector<std::string> StatFields(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t end = text.rfind(')');
  std::vector<std::string> fields;
  if (end == std::string::npos) return fields;
  std::size_t at = end + 2;
  while (at < text.size()) {
    const std::size_t space = text.find(' ', at);
    fields.push_back(text.substr(at, space - at));
    if (space == std::string::npos) break;
    at = space + 1;
  }
  return fields;
}

// utime (field 14) + stime (15) in clock ticks, for a cross-check of CpuNs.
long CpuTicks(pid_t pid) {
  const std::vector<std::string> fields = StatFields(pid);
  if (fields.size() < 13) return -1;
  return std::atol(fields[11].c_str()) + std::atol(fields[12].c_str());
}

// majflt (field 12): the pages read from disk, which a page cache gone cold makes many.
long MajorFaults(pid_t pid) {
  const std::vector<std::string> fields = StatFields(pid);
  return fields.size() < 10 ? -1 : std::atol(fields[9].c_str());
}

// Private_Dirty of /proc/PID/smaps_rollup in kB; -1 when it cannot be read.
long PrivateDirtyKb(pid_t pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  const std::string key = "Private_Dirty:";
  for (std::string line; std::getline(rollup, line);)
    if (line.compare(0, key.size(), key) == 0) return std::atol(line.c_str() + key.size());
  return -1;
}

int ThreadCount(pid_t pid) {
  int count = 0;
  std::error_code error;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
    if (task.is_directory(error)) ++count;
  return count;
}

class Watcher {
 public:
  explicit Watcher(xcb_connection_t* x) : x_(x) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
      std::fprintf(stderr, "window_watch: the X server has no DAMAGE extension\n");
      std::exit(1);
    }
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
  }

  // Handles the events that have arrived; false when the connection broke.
  bool Drain(double start) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
      Handle(event, NowMs() - start);
      free(event);
    }
    xcb_flush(x_);
    return !xcb_connection_has_error(x_);
  }

  // The first window has been drawn on and is still the only one mapped.
  bool FirstAlone() const {
    return order_.size() == 1 && windows_.at(order_[0]).painted >= 0 &&
           windows_.at(order_[0]).unmapped < 0;
  }

  int PaintedCount() const {
    int count = 0;
    for (xcb_window_t w : order_)
      if (windows_.at(w).painted >= 0) ++count;
    return count;
  }

  // When the nth window was first drawn on, in the order of drawing; -1 if none was yet.
  double NthPaintedMs(int n) const {
    std::vector<double> painted;
    for (xcb_window_t w : order_)
      if (windows_.at(w).painted >= 0) painted.push_back(windows_.at(w).painted);
    std::sort(painted.begin(), painted.end());
    return n >= 1 && n <= int(painted.size()) ? painted[n - 1] : -1;
  }

  const std::vector<xcb_window_t>& Order() const { return order_; }
  const Window& At(xcb_window_t w) const { return windows_.at(w); }

 private:
  void Handle(xcb_generic_event_t* event, double at) {
    const uint8_t type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
      // The damage object exists before the window can be mapped, so no drawing is missed.
      auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (create->parent != root_) return;
      const xcb_damage_damage_t damage = xcb_generate_id(x_);
      xcb_damage_create(x_, damage, create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      damages_[create->window] = damage;
    } else if (type == XCB_MAP_NOTIFY) {
      auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (map->event != root_ || windows_.count(map->window)) return;
      windows_[map->window].mapped = at;
      order_.push_back(map->window);
    } else if (type == XCB_UNMAP_NOTIFY) {
      auto* unmap = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
      auto found = windows_.find(unmap->window);
      if (found != windows_.end() && found->second.unmapped < 0) found->second.unmapped = at;
    } else if (type == damageEvent_) {
      auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      auto found = windows_.find(notify->drawable);
      if (found != windows_.end() && found->second.painted < 0) found->second.painted = at;
      xcb_damage_subtract(x_, notify->damage, XCB_NONE, XCB_NONE);
    }
    // Errors (a window gone before its damage object was made) are of no interest.
  }

  xcb_connection_t* x_;
  xcb_window_t root_;
  uint8_t damageEvent_;
  std::map<xcb_window_t, xcb_damage_damage_t> damages_;
  std::map<xcb_window_t, Window> windows_;
  std::vector<xcb_window_t> order_;
};

pid_t Start(char** program) {
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(program[0], program);
    std::perror("window_watch: exec");
    _exit(127);
  }
  return pid;
}

bool StillRunning(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == 0;
}

// What the program is seen to have done while its windows came up.
struct Progress {
  long firstAloneKb = -1;         // own memory last seen while its first window was shown alone
  std::vector<long> majorFaults;  // by each window's first paint, as soon as it is seen
};

// Waits until the program has painted the windows asked for; false if it ended or gave up.
bool AwaitWindows(Watcher& watcher, xcb_connection_t* x, pid_t pid, const Options& options,
                  double start, Progress& progress) {
  pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
  while (watcher.PaintedCount() < options.windows) {
    if (NowMs() - start > options.giveUpSeconds * 1000 || !StillRunning(pid)) return false;
    poll(&fd, 1, 50);
    if (!watcher.Drain(start)) return false;
    while (int(progress.majorFaults.size()) < watcher.PaintedCount())
      progress.majorFaults.push_back(MajorFaults(pid));
    if (watcher.FirstAlone()) progress.firstAloneKb = PrivateDirtyKb(pid);
  }
  return true;
}

void PrintWindows(const Watcher& watcher) {
  int n = 0;
  for (xcb_window_t w : watcher.Order()) {
    const Window& window = watcher.At(w);
    ++n;
    std::printf(" window%d_mapped_ms=%.2f window%d_painted_ms=%.2f", n, window.mapped, n,
                window.painted);
    if (window.unmapped >= 0) std::printf(" window%d_unmapped_ms=%.2f", n, window.unmapped);
  }
  if (watcher.Order().size() >= 2) {
    const Window& first = watcher.At(watcher.Order()[0]);
    const Window& second = watcher.At(watcher.Order()[1]);
    if (first.unmapped >= 0)
      std::printf(" first_unmapped_to_second_painted_ms=%.2f", second.painted - first.unmapped);
  }
}

void SleepUntil(double start, double atMs) {
  const double left = atMs - (NowMs() - start);
  if (left > 0) usleep(useconds_t(left * 1000));
}

// The readings taken once the last window asked for is drawn (at paintedMs): threads and own
// memory 2 s on, then the CPU time over the idle stretch from there when one is asked for.
void ReadSettled(pid_t pid, double start, double paintedMs, double idleSeconds) {
  const double settledMs = paintedMs + 2000;
  SleepUntil(start, settledMs);
  std::printf(" settled_threads=%d settled_private_dirty_kb=%ld", ThreadCount(pid),
              PrivateDirtyKb(pid));
  if (idleSeconds <= 0) return;
  const double ns = CpuNs(pid);
  const long ticks = CpuTicks(pid);
  SleepUntil(start, settledMs + idleSeconds * 1000);
  std::printf(" idle_cpu_ms=%.3f idle_cpu_ticks=%ld", (CpuNs(pid) - ns) / 1e6,
              CpuTicks(pid) - ticks);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "window_watch: cannot open the display\n");
    return 1;
  }
  Watcher watcher(x);
  const double start = NowMs();
  const pid_t pid = Start(options.program);
  Progress progress;
  const bool shown = AwaitWindows(watcher, x, pid, options, start, progress);
  watcher.Drain(start);

  std::printf("windows_ok=%d", shown ? 1 : 0);
  PrintWindows(watcher);
  const std::vector<long>& faults = progress.majorFaults;
  if (!faults.empty()) std::printf(" first_painted_major_faults=%ld", faults[0]);
  if (faults.size() >= 2) std::printf(" next_painted_major_faults=%ld", faults[1] - faults[0]);
  if (progress.firstAloneKb >= 0)
    std::printf(" window1_alone_private_dirty_kb=%ld", progress.firstAloneKb);
  if (shown) ReadSettled(pid, start, watcher.NthPaintedMs(options.windows), options.idleSeconds);
  std::printf(" private_dirty_kb=%ld", PrivateDirtyKb(pid));
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  std::printf(" peak_rss_kb=%ld\n", usage.ru_maxrss);
  xcb_disconnect(x);
  return shown ? 0 : 1;
}
