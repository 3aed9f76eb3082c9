/*
 * Voices one line with espeak-ng and falls back to the formant voice when the program cannot be
 * run, its output cannot be decoded or it holds no frames. Either way the caller gets a buffer,
 * with the reason for a fallback beside it.
 */
#include <string>

#include "subprocess.h"
#include "voice.h"
#include "wav_io.h"

namespace soundgen {

SpokenLine speak(const VoiceLine& line, bool allow_espeak) {
  if (!allow_espeak) return {formant_voice(line), "espeak-ng switched off with --no-espeak"};
  // -m makes espeak-ng read its input as SSML, which the prosody tag needs. Text and intonation
  // are pasted in unescaped, so neither may contain raw markup characters.
  const std::vector<std::string> args = {"espeak-ng",
                                         "-v",
                                         line.espeak_voice,
                                         "-s",
                                         std::to_string(line.words_per_minute),
                                         "-p",
                                         std::to_string(line.espeak_pitch),
                                         "-m",
                                         "--stdout",
                                         std::string("<speak><prosody range=\"") + line.intonation +
                                             "\">" + line.text + "</prosody></speak>"};
  std::string error;
  if (const auto bytes = capture_stdout(args, error)) {
    if (const auto wav = decode_wav(*bytes, error)) {
      if (wav->buffer.frames() > 0) {
        return {polish_voice(wav->buffer, wav->sample_rate, line.pitch_shift), ""};
      }
      error = "espeak-ng produced no audio";
    } else {
      error = "espeak-ng output unreadable: " + error;
    }
  }
  return {formant_voice(line), error};
}

}  // namespace soundgen
