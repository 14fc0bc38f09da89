// The processor time that the drawing thread spends inside the driver's calls that
// draw, clear, copy, read back or show pixels. A software rasteriser does part of its
// work (the vertex stage, binning triangles into tiles) inside those calls on the
// caller's thread, and waits there for its own threads, so the lab subtracts this time
// from a frame to see the game's own work. Counted only while switched on, since
// reading a thread's clock is a system call.
#pragma once

namespace engine {

class DriverTime {
 public:
  static void SetCounting(bool on);
  // This thread's processor seconds inside such calls, since it began.
  static double Seconds();

  // Counts the processor time of the call that it spans.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    double start_ = -1;
  };
};

// The calling thread's processor seconds since it began.
double ThreadSeconds();

}  // namespace engine
