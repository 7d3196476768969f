// mkwav: synthesises the game's sound effects.
//
//   mkwav <outdir>    writes <outdir>/01.wav ... 09.wav
//
// 16-bit PCM mono at 22050 Hz. Everything is computed from oscillators,
// seeded noise and simple filters, so the output is the same on every run.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<double>;

Buffer makeBuffer(double seconds) {
  return Buffer(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0);
}

double timeOf(std::size_t i) { return static_cast<double>(i) / kRate; }

// xorshift32, uniform in [-1, 1).
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

class OnePoleLowPass {
 public:
  void setCutoff(double hz) { a_ = 1.0 - std::exp(-kTwoPi * hz / kRate); }
  double process(double x) {
    y_ += a_ * (x - y_);
    return y_;
  }

 private:
  double a_ = 1.0;
  double y_ = 0.0;
};

// RBJ cookbook biquad; coefficients may be changed every sample.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };

  void set(Kind kind, double hz, double q) {
    hz = std::clamp(hz, 10.0, kRate * 0.45);
    const double w = kTwoPi * hz / kRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
      case Kind::LowPass:
        b0 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        b2 = b0;
        break;
      case Kind::HighPass:
        b0 = (1.0 + cw) / 2.0;
        b1 = -(1.0 + cw);
        b2 = b0;
        break;
      case Kind::BandPass:  // 0 dB peak gain
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    const double a0 = 1.0 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cw / a0;
    a2_ = (1.0 - alpha) / a0;
  }

  double process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Phase-accumulating oscillator, so pitch sweeps stay smooth.
class Osc {
 public:
  double sine(double hz) {
    const double v = std::sin(kTwoPi * phase_);
    advance(hz);
    return v;
  }
  double triangle(double hz) {
    const double v = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
    advance(hz);
    return v;
  }
  // Square with rounded edges: tanh of a sine.
  double softSquare(double hz, double hardness = 4.0) {
    const double v = std::tanh(hardness * std::sin(kTwoPi * phase_)) /
                     std::tanh(hardness);
    advance(hz);
    return v;
  }
  // Band-limited sawtooth-like tone whose upper partials are scaled by
  // `bright` (0..1); the top partial stays below Nyquist.
  double brass(double hz, double bright) {
    double v = 0.0;
    double weight = 1.0;
    for (int n = 1; n <= 12 && n * hz < kRate * 0.42; ++n) {
      v += weight / n * std::sin(kTwoPi * phase_ * n);
      weight *= bright;
    }
    advance(hz);
    return v;
  }

 private:
  void advance(double hz) {
    phase_ += hz / kRate;
    phase_ -= std::floor(phase_);
  }
  double phase_ = 0.0;
};

// Attack-decay-sustain-release; `length` is the gate time before release.
double adsr(double t, double a, double d, double s, double length, double r) {
  if (t < 0.0) return 0.0;
  double level;
  if (t < a) {
    level = t / a;
  } else if (t < a + d) {
    level = 1.0 - (1.0 - s) * (t - a) / d;
  } else {
    level = s;
  }
  if (t > length) {
    const double k = 1.0 - (t - length) / r;
    if (k <= 0.0) return 0.0;
    // Release starts from wherever the gate left the level.
    double held = length < a ? length / a
                             : (length < a + d ? 1.0 - (1.0 - s) * (length - a) / d : s);
    level = held * k;
  }
  return level;
}

// Quick attack, exponential tail.
double strike(double t, double attack, double tau) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

// Exponential glide from `from` to `to` over `span` seconds.
double glide(double t, double from, double to, double span) {
  const double k = std::clamp(t / span, 0.0, 1.0);
  return from * std::pow(to / from, k);
}

double smoothstep(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3.0 - 2.0 * x);
}

// Removes DC, fades the ends to silence and scales to the target peak.
void finish(Buffer& b, double peak, double fadeIn, double fadeOut) {
  // DC blocker (one-pole high-pass at ~20 Hz).
  const double r = std::exp(-kTwoPi * 20.0 / kRate);
  double x1 = 0.0, y1 = 0.0;
  for (double& s : b) {
    const double y = s - x1 + r * y1;
    x1 = s;
    y1 = y;
    s = y;
  }
  double mean = 0.0;
  for (double s : b) mean += s;
  mean /= static_cast<double>(b.size());
  for (double& s : b) s -= mean;

  const std::size_t n = b.size();
  const std::size_t in = static_cast<std::size_t>(fadeIn * kRate);
  const std::size_t out = static_cast<std::size_t>(fadeOut * kRate);
  for (std::size_t i = 0; i < n; ++i) {
    double g = 1.0;
    if (i < in) g *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
    const std::size_t fromEnd = n - 1 - i;
    if (fromEnd < out) g *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(fromEnd) / static_cast<double>(out));
    b[i] *= g;
  }

  double maxAbs = 0.0;
  for (double s : b) maxAbs = std::max(maxAbs, std::fabs(s));
  if (maxAbs > 0.0) {
    for (double& s : b) s *= peak / maxAbs;
  }
}

void put16(std::string& out, unsigned v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

bool writeWav(const std::string& path, const Buffer& b) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(b.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  put32(out, 36 + dataBytes);
  out += "WAVE";
  out += "fmt ";
  put32(out, 16);
  put16(out, 1);          // PCM
  put16(out, 1);          // mono
  put32(out, kRate);
  put32(out, kRate * 2);  // byte rate
  put16(out, 2);          // block align
  put16(out, 16);         // bits per sample
  out += "data";
  put32(out, dataBytes);
  for (double s : b) {
    const long v = std::clamp(std::lround(s * 32767.0), -32767L, 32767L);
    put16(out, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))));
  }
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

// ---------------------------------------------------------------------------
// The sounds. Peaks are fractions of full scale.

// 01: a dragon's footstep - a soft low tap with a breath of noise.
// Plays on every move, so it stays short and muted.
Buffer step() {
  Buffer b = makeBuffer(0.09);
  Noise noise(101);
  Osc body, knock;
  Biquad pad;
  pad.set(Biquad::Kind::BandPass, 1100.0, 1.2);
  OnePoleLowPass tone;
  tone.setCutoff(2500.0);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double thump = body.sine(glide(t, 160.0, 80.0, 0.05)) * strike(t, 0.003, 0.022);
    // A little mid knock so it still reads on small speakers.
    const double tap = knock.sine(glide(t, 420.0, 300.0, 0.03)) * strike(t, 0.002, 0.009);
    const double scuff = pad.process(noise.next()) * strike(t, 0.002, 0.012);
    b[i] = tone.process(thump + 0.6 * tap + 2.5 * scuff);
  }
  finish(b, 0.36, 0.002, 0.02);
  return b;
}

// 02: magic - a rising run of chimes with sparkles twinkling over it.
Buffer magic() {
  Buffer b = makeBuffer(0.42);
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0, 2637.0};
  Osc osc[5], over[5];
  Noise noise(202);
  Biquad air;
  air.set(Biquad::Kind::HighPass, 6000.0, 0.7);

  // Sparkles: tiny high pings at seeded times and pitches, getting higher.
  struct Sparkle {
    double start, hz, gain;
  };
  std::vector<Sparkle> sparkles;
  for (double at = 0.02; at < 0.34; at += 0.012 + 0.012 * (0.5 + 0.5 * noise.next())) {
    const double lift = at / 0.34;
    sparkles.push_back({at, 3500.0 + 2500.0 * lift + 900.0 * noise.next(),
                        0.5 + 0.3 * noise.next()});
  }
  std::vector<Osc> sparkleOsc(sparkles.size());

  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double vib = 1.0 + 0.004 * std::sin(kTwoPi * 6.0 * t);
    double chime = 0.0;
    for (int k = 0; k < 5; ++k) {
      const double env = strike(t - 0.045 * k, 0.004, 0.09 + 0.02 * k);
      const double s = osc[k].sine(notes[k] * vib) + 0.25 * over[k].sine(notes[k] * 2.0 * vib);
      chime += env * s * (1.0 - 0.08 * k);
    }
    double glitter = 0.0;
    for (std::size_t k = 0; k < sparkles.size(); ++k) {
      const double e = strike(t - sparkles[k].start, 0.0015, 0.014);
      glitter += sparkles[k].gain * e * sparkleOsc[k].sine(sparkles[k].hz);
    }
    const double hiss = air.process(noise.next()) * adsr(t, 0.05, 0.1, 0.6, 0.25, 0.12);
    b[i] = 0.45 * chime + 0.2 * glitter + 0.12 * hiss;
  }
  finish(b, 0.6, 0.003, 0.06);
  return b;
}

// 03: the angel's and devil's pull - a gliding tone wrapped in a whoosh.
Buffer pull() {
  Buffer b = makeBuffer(0.3);
  Noise noise(303);
  Osc tone, sub;
  Biquad band;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double f = glide(t, 820.0, 260.0, 0.28) * (1.0 + 0.01 * std::sin(kTwoPi * 9.0 * t));
    const double env = adsr(t, 0.05, 0.08, 0.7, 0.2, 0.09);
    band.set(Biquad::Kind::BandPass, f * 2.5, 2.5);
    const double whoosh = band.process(noise.next());
    const double v = 0.6 * tone.triangle(f) + 0.25 * sub.sine(f * 0.5) + 1.2 * whoosh;
    b[i] = env * v;
  }
  finish(b, 0.6, 0.004, 0.03);
  return b;
}

// 04: explosion or heavy blow - darkening noise burst over a low thump.
Buffer explosion() {
  Buffer b = makeBuffer(0.45);
  Noise noise(404);
  Biquad lp1, lp2;
  OnePoleLowPass rumble;
  rumble.setCutoff(120.0);
  Osc thump;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double cutoff = glide(t, 4500.0, 250.0, 0.35);
    lp1.set(Biquad::Kind::LowPass, cutoff, 0.8);
    lp2.set(Biquad::Kind::LowPass, cutoff * 1.3, 0.7);
    const double n = noise.next();
    const double burst = lp2.process(lp1.process(n)) * strike(t, 0.002, 0.11);
    const double low = rumble.process(n) * 6.0 * strike(t, 0.01, 0.16);
    const double body = thump.sine(glide(t, 95.0, 38.0, 0.2)) * strike(t, 0.003, 0.09);
    b[i] = std::tanh(1.6 * (burst + 0.6 * low + 0.9 * body));
  }
  finish(b, 0.72, 0.001, 0.08);
  return b;
}

// 05: arrival fanfare - three short brass pickups and a held chord.
Buffer fanfare() {
  Buffer b = makeBuffer(1.25);
  struct Note {
    double hz, start, length, gain;
  };
  const Note notes[] = {
      {392.00, 0.00, 0.10, 0.9},  // G4
      {523.25, 0.13, 0.10, 0.9},  // C5
      {659.25, 0.26, 0.10, 0.9},  // E5
      {783.99, 0.40, 0.68, 1.0},  // G5, held
      {523.25, 0.40, 0.68, 0.55}, // C5 under it
      {659.25, 0.40, 0.68, 0.45}, // E5 under it
  };
  constexpr int kNotes = sizeof(notes) / sizeof(notes[0]);
  Osc osc[kNotes];
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    double v = 0.0;
    for (int k = 0; k < kNotes; ++k) {
      const Note& n = notes[k];
      const double lt = t - n.start;
      const double env = adsr(lt, 0.018, 0.06, 0.75, n.length, 0.08);
      // Vibrato that creeps in on the long notes.
      const double vib = 1.0 + 0.005 * smoothstep((lt - 0.15) / 0.2) * std::sin(kTwoPi * 5.5 * t);
      // Brass brightens as it speaks, then mellows a little.
      const double bright = 0.35 + 0.35 * std::min(1.0, env * 1.2);
      const double s = osc[k].brass(n.hz * vib, bright);
      v += n.gain * env * s;
    }
    b[i] = v;
  }
  finish(b, 0.7, 0.002, 0.05);
  return b;
}

// 06: the tornado's wind - band-passed noise gusting up and away.
Buffer wind() {
  constexpr double kLength = 0.48;
  Buffer b = makeBuffer(kLength);
  Noise noise(606);
  Biquad low, high;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double x = t / kLength;
    const double swell = std::pow(std::sin(kPi * x), 1.5);
    const double gust = 1.0 + 0.25 * std::sin(kTwoPi * 7.0 * t + 1.0);
    const double centre = 350.0 + 900.0 * std::sin(kPi * std::min(1.0, x * 1.15));
    low.set(Biquad::Kind::BandPass, centre, 3.0);
    high.set(Biquad::Kind::BandPass, centre * 2.7, 5.0);
    const double n = noise.next();
    b[i] = swell * gust * (low.process(n) + 0.5 * high.process(n));
  }
  finish(b, 0.55, 0.005, 0.04);
  return b;
}

// 07: missile launch - a pop, then a whoosh that climbs and falls away.
Buffer missile() {
  Buffer b = makeBuffer(0.4);
  Noise noise(707);
  Biquad band, popFilter;
  popFilter.set(Biquad::Kind::LowPass, 1800.0, 0.9);
  Osc tone, popTone;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double n = noise.next();
    const double pop = popFilter.process(n) * strike(t, 0.001, 0.008) +
                       0.8 * popTone.sine(glide(t, 260.0, 90.0, 0.03)) * strike(t, 0.001, 0.015);
    // Pitch rises to a peak at 0.22 s, then drops as it flies off.
    const double rise = std::sin(kPi * std::min(1.0, t / 0.44));
    const double centre = 600.0 + 2600.0 * rise;
    band.set(Biquad::Kind::BandPass, centre, 1.8);
    const double env = adsr(t - 0.015, 0.06, 0.12, 0.6, 0.2, 0.15);
    const double whoosh = band.process(n) * env;
    const double whistle = tone.sine(centre * 0.5) * env * 0.18;
    b[i] = 1.1 * pop + 1.3 * whoosh + whistle;
  }
  finish(b, 0.68, 0.001, 0.04);
  return b;
}

// 08: the egg hatching - a few dry cracks and a small pop.
Buffer hatch() {
  Buffer b = makeBuffer(0.3);
  Noise noise(808);
  struct Crack {
    double start, gain, ring;
  };
  const Crack cracks[] = {
      {0.010, 1.0, 3100.0}, {0.048, 0.6, 3900.0}, {0.071, 0.8, 2700.0},
      {0.118, 0.5, 4400.0}, {0.151, 0.9, 3300.0},
  };
  constexpr int kCracks = sizeof(cracks) / sizeof(cracks[0]);
  Biquad shell[kCracks];
  for (int k = 0; k < kCracks; ++k) shell[k].set(Biquad::Kind::BandPass, cracks[k].ring, 6.0);
  Biquad bright;
  bright.set(Biquad::Kind::HighPass, 1500.0, 0.7);
  Biquad soften;
  soften.set(Biquad::Kind::LowPass, 7500.0, 0.7);
  Osc pop;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double n = bright.process(noise.next());
    double v = 0.0;
    for (int k = 0; k < kCracks; ++k) {
      const double e = strike(t - cracks[k].start, 0.0005, 0.0025) * cracks[k].gain;
      v += n * e + 2.5 * shell[k].process(n * e);
    }
    const double pt = t - 0.2;
    const double popEnv = strike(pt, 0.002, 0.018);
    v += 0.55 * pop.sine(glide(std::max(0.0, pt), 700.0, 220.0, 0.04)) * popEnv;
    b[i] = soften.process(v);
  }
  finish(b, 0.6, 0.001, 0.03);
  return b;
}

// 09: Death's scythe - a sweeping hiss and a cold metallic ring.
Buffer scythe() {
  Buffer b = makeBuffer(0.45);
  Noise noise(909);
  Biquad sweep;
  // Inharmonic partials, like a struck blade.
  const double partials[] = {1480.0, 2190.0, 3010.0, 4070.0};
  const double gains[] = {1.0, 0.6, 0.4, 0.25};
  const double taus[] = {0.16, 0.12, 0.09, 0.06};
  Osc ring[4];
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = timeOf(i);
    const double x = std::min(1.0, t / 0.22);
    sweep.set(Biquad::Kind::BandPass, glide(x, 700.0, 6000.0, 1.0), 2.0);
    const double hiss = sweep.process(noise.next()) *
                        std::pow(std::sin(kPi * x), 2.0);
    const double rt = t - 0.15;
    double metal = 0.0;
    for (int k = 0; k < 4; ++k) {
      const double s = ring[k].sine(partials[k] * (1.0 + 0.002 * std::sin(kTwoPi * 4.0 * t)));
      metal += gains[k] * s * strike(rt, 0.004, taus[k]);
    }
    b[i] = 1.4 * hiss + 0.35 * metal;
  }
  finish(b, 0.62, 0.003, 0.05);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mkwav <outdir>\n");
    return 2;
  }
  std::string dir = argv[1];
  if (!dir.empty() && dir.back() != '/') dir += '/';

  using Maker = Buffer (*)();
  const Maker makers[] = {step, magic, pull, explosion, fanfare, wind, missile, hatch, scythe};
  int n = 1;
  for (Maker make : makers) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d.wav", n++);
    if (!writeWav(dir + name, make())) {
      std::fprintf(stderr, "mkwav: cannot write %s%s\n", dir.c_str(), name);
      return 1;
    }
  }
  return 0;
}
