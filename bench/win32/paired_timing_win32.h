#pragma once
// Timing an operation and its baseline in the same process: warm-up runs,
// then rounds in which the two take turns to go first, so that a machine
// that slows down or speeds up meanwhile weighs on both alike.

#include <windows.h>

#include <functional>
#include <string>

#include "bench_table.h"

namespace parvane::bench {

class Stopwatch {
 public:
  Stopwatch() { QueryPerformanceCounter(&start_); }
  double ElapsedMs() const {
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start_.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
  }

 private:
  LARGE_INTEGER start_{};
};

// One run: times its own operation (setup and checks stay outside) into
// elapsedMs and returns what went wrong, or the empty text when the
// operation gave what it should.
using TimedRun = std::function<std::string(double& elapsedMs)>;

// The first failure ends the pair; it is kept in the result.
PairedResult MeasurePair(std::string subject, std::string baseline, int warmUps, int rounds, const TimedRun& subjectRun,
                         const TimedRun& baselineRun);

}  // namespace parvane::bench
