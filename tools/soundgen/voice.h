#pragma once

#include <string>
#include <vector>

#include "audio_buffer.h"

namespace soundgen {

// A vowel-ish chunk for the fallback voice; formants glide from -> to across the syllable.
struct Syllable {
  double f1_from, f2_from;
  double f1_to, f2_to;
  double seconds;
  double pitch_from, pitch_to;  // Hz
  double noise_lead = 0.0;      // seconds of breathy consonant before the vowel
};

struct VoiceLine {
  const char* stem;
  const char* text;          // fixed in code; nothing from outside reaches the speech engine
  const char* espeak_voice;  // e.g. "en-us+f3"
  int words_per_minute;
  int espeak_pitch;    // 0..99
  double pitch_shift;  // applied while resampling; > 1 is brighter and a touch quicker
  bool female;
  // How far the melody of the line moves (SSML prosody range: "medium", "high", "x-high"): a
  // wide range sounds friendly, a narrow one flat.
  const char* intonation;
  std::vector<Syllable> fallback;
};

std::vector<VoiceLine> voice_lines();

struct SpokenLine {
  Buffer buffer;
  std::string problem;  // empty when espeak-ng spoke; otherwise why the fallback was used
};

SpokenLine speak(const VoiceLine& line, bool allow_espeak);

// Trims silence, resamples to kSampleRate with the pitch shift, brightens and normalises.
Buffer polish_voice(const Buffer& mono, int source_rate, double pitch_shift);

// A formant "blip" voice used when espeak-ng is not installed.
Buffer formant_voice(const VoiceLine& line);

}  // namespace soundgen
