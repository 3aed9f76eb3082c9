#pragma once

#include <cstddef>

#include "audio_buffer.h"

namespace soundgen {

// Looping material is processed twice round: the first lap only warms the effect up, so the
// tail at the end of the loop is already ringing when the second lap starts. That makes echoes
// and reverb flow across the loop point instead of being cut off there.
enum class Edge { kOneShot, kLoop };

// Output is dry * input + wet * repeats; dry = 0 turns it into an effect-send bus.
void apply_echo(Buffer& stereo, double delay_seconds, double feedback, double dry, double wet,
                Edge edge);
void apply_reverb(Buffer& stereo, double mix, Edge edge);

float peak(const Buffer& buffer);
void remove_dc(Buffer& buffer);
void normalize_peak(Buffer& buffer, double target);
void fade_in(Buffer& buffer, double seconds);
void fade_out(Buffer& buffer, double seconds);

// For checking loops: the jump from the last frame back to the first, and the largest jump
// between neighbouring frames inside the sound. A clean loop's seam is no worse than its inside.
float seam_jump(const Buffer& buffer);
float largest_step(const Buffer& buffer);

}  // namespace soundgen
