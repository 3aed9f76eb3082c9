#pragma once

namespace soundgen {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

double midi_to_hz(double midi);

// sin(2*pi*phase) from an interpolated table: far below 16-bit noise and much cheaper than
// libm in the inner loops.
double sine01(double phase);

// Attack and release are linear so every note starts and ends exactly at zero (no clicks);
// decay is exponential, which is what struck and plucked things do.
struct Adsr {
  double attack = 0.005;
  double decay = 0.2;
  double sustain = 1.0;
  double release = 0.08;

  double level(double t, double gate) const;
};

enum class Wave { kSine, kTriangle, kSaw, kSquare, kPulse25 };

// phase in [0, 1), dt = frequency / sample rate. Saw and pulses are PolyBLEP band-limited.
double oscillator(Wave wave, double phase, double dt);

// Topology-preserving state-variable filter (Simper); stable under per-sample modulation.
class Svf {
 public:
  struct Out {
    double low;
    double band;
    double high;
  };

  void set(double cutoff_hz, double q);
  Out process(double x);

 private:
  double k_ = 1.0;
  double a1_ = 0.0;
  double a2_ = 0.0;
  double a3_ = 0.0;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

class OnePoleLowpass {
 public:
  void set(double cutoff_hz);
  double process(double x) { return state_ += coeff_ * (x - state_); }

 private:
  double coeff_ = 1.0;
  double state_ = 0.0;
};

}  // namespace soundgen
