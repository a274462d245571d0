/*
 * Builds the game's synthesised effects as layered voices and hands them, with the composed music
 * tracks, to the sound bank. Effects lists a name and its layers for each effect; Register and
 * EffectNames both read that list, so a new entry reaches both. Fx makes a base voice, With edits
 * a copy of it, and At places it in time within the effect. Tracks come from kTracks in the same
 * way, but the playlists repeat the track names by hand and must be kept in step with that table.
 */
#include "foundation/GameSounds.h"

#include <utility>

#include "engine/audio/Composer.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"

using engine::MusicStyle;
using engine::SynthLayer;
using engine::SynthParams;
using W = engine::Waveform;

namespace {

// Sets five values and a common low-pass of 9000. Attack, slide, punch and the other fields stay
// at the defaults of SynthParams until a With lambda changes them.
SynthParams Fx(W wave, float hz, float sustain, float decay, float volume = 0.5f) {
  SynthParams p;
  p.wave = wave;
  p.frequency = hz;
  p.sustain = sustain;
  p.decay = decay;
  p.volume = volume;
  p.lowPass = 9000.0f;
  return p;
}
// p is taken by value, so f edits a private copy and the voice passed in stays as it was; dog and
// dogBark can share woof because of this. The edit runs after Fx has finished, so a lowPass set in
// f replaces the 9000.
template <class F>
SynthParams With(SynthParams p, F f) {
  f(p);
  return p;
}
// start delays the layer from the beginning of its effect. No entry in Effects passes pan, so
// every layer there sits at 0. The braces fill SynthLayer by position: swapping its two float
// fields would exchange start and pan without a compile error.
SynthLayer At(float start, SynthParams p, float pan = 0.0f) { return SynthLayer{start, p, pan}; }

using Layers = std::vector<SynthLayer>;
// name is a borrowed pointer. It stays valid because the entries use string literals or GameSounds
// constants, which live as long as the program.
struct Effect {
  const char* name;
  Layers layers;
};

// Builds the whole table anew on each call, so a caller that needs it often should keep what it
// wants, as EffectNames does. The order of the entries is also the order of registration and of
// EffectNames.
std::vector<Effect> Effects() {
  std::vector<Effect> e;
  auto add = [&e](const char* name, Layers l) { e.push_back({name, std::move(l)}); };

  // Interface.
  add(GameSounds::BUTTON, {At(0, With(Fx(W::Square, 880, 0.025f, 0.07f, 0.4f), [](SynthParams& p) {
                                p.duty = 0.5f;
                                // The pitch is multiplied by arpMultiplier once arpTime has
                                // passed: 880 * 1.5 = 1320 after 0.03, a fifth higher.
                                p.arpMultiplier = 1.5f;
                                p.arpTime = 0.03f;
                                p.lowPass = 5000;
                              }))});
  // A multiplier below 1 steps down: 233 * 0.75 is about 175, so the refusal falls where the
  // button click rises.
  add(GameSounds::LOCKED, {At(0, With(Fx(W::Square, 233, 0.08f, 0.1f, 0.45f), [](SynthParams& p) {
                                p.arpMultiplier = 0.75f;
                                p.arpTime = 0.07f;
                                p.lowPass = 1800;
                              }))});
  // The noise layer enters at 0.07, the same moment as the tone's step from 988 to about 1319. It
  // is over by 0.07 + 0.02 + 0.25 = 0.34, inside the tone's 0.41, so it adds no length.
  add(GameSounds::CASH, {At(0, With(Fx(W::Square, 988, 0.06f, 0.35f, 0.4f),
                                    [](SynthParams& p) {
                                      p.duty = 0.25f;
                                      p.arpMultiplier = 1.335f;
                                      p.arpTime = 0.07f;
                                    })),
                         At(0.07f, With(Fx(W::Noise, 2000, 0.02f, 0.25f, 0.12f), [](SynthParams& p) {
                              p.highPass = 6000;
                              p.lowPass = 0;
                            }))});
  // Two buzzes, the second lower (311, then 233). The first lasts 0.1 + 0.05 = 0.15 and the second
  // starts at 0.17, which leaves a short gap; a longer first decay would run them together.
  add(GameSounds::NO_MONEY, {At(0, With(Fx(W::Saw, 311, 0.1f, 0.05f, 0.4f),
                                        [](SynthParams& p) {
                                          p.vibratoDepth = 0.03f;
                                          p.vibratoSpeed = 22;
                                          p.lowPass = 2200;
                                        })),
                             At(0.17f, With(Fx(W::Saw, 233, 0.18f, 0.12f, 0.4f), [](SynthParams& p) {
                                  p.vibratoDepth = 0.03f;
                                  p.vibratoSpeed = 22;
                                  p.lowPass = 2200;
                                }))});
  // Preset voices do not pass through Fx, so they keep the preset's own volume and low-pass unless
  // a lambda sets them. This click and the typing one share a preset but pass different numbers,
  // and typing is fixed at volume 0.25.
  add("settingsClick", {At(0, engine::Synth::FromPreset(engine::Synth::Preset::Click, 4))});
  add("typing", {At(0, With(engine::Synth::FromPreset(engine::Synth::Preset::Click, 9),
                            [](SynthParams& p) { p.volume = 0.25f; }))});
  add("hint", {At(0, With(Fx(W::Sine, 700, 0.05f, 0.2f), [](SynthParams& p) {
                    p.arpMultiplier = 1.5f;
                    p.arpTime = 0.05f;
                  }))});
  // The quiet sine at 3136 is exactly twice 1568, an octave above the square's first note. Its
  // decay of 0.5 outlasts the square's 0.4, so the sine is what rings at the end.
  add("star", {At(0, With(Fx(W::Square, 1568, 0.05f, 0.4f, 0.3f),
                          [](SynthParams& p) {
                            p.duty = 0.25f;
                            p.arpMultiplier = 1.5f;
                            p.arpTime = 0.07f;
                          })),
               At(0, Fx(W::Sine, 3136, 0.02f, 0.5f, 0.15f))});
  // A punched low sine and an explosion start together, then a square joins at 0.05. arpTime
  // counts from the layer's own start, so the square's jump from 523 to 1046 comes at 0.15 in the
  // effect.
  add("rankBoom", {At(0, With(Fx(W::Sine, 95, 0.1f, 0.6f, 0.8f),
                              [](SynthParams& p) {
                                p.slide = -1;
                                p.punch = 0.8f;
                              })),
                   At(0, With(engine::Synth::FromPreset(engine::Synth::Preset::Explosion, 21),
                              [](SynthParams& p) { p.volume = 0.35f; })),
                   At(0.05f, With(Fx(W::Square, 523, 0.1f, 0.5f, 0.2f), [](SynthParams& p) {
                        p.arpMultiplier = 2.0f;
                        p.arpTime = 0.1f;
                        p.duty = 0.25f;
                      }))});
  // repeatTime restarts the rising sweep, and 0.9 / 0.3 gives three sweeps within the sustain.
  // Change sustain in steps of 0.3 to keep the last sweep whole.
  add("progress", {At(0, With(Fx(W::Square, 500, 0.9f, 0.1f, 0.25f), [](SynthParams& p) {
                        p.slide = 1.2f;
                        p.repeatTime = 0.3f;
                        p.arpMultiplier = 1.25f;
                        p.arpTime = 0.03f;
                        p.lowPass = 4000;
                      }))});

  // The mower.
  add("grassSound", {At(0, With(Fx(W::Noise, 500, 0.6f, 0.3f, 0.3f), [](SynthParams& p) {
                          p.attack = 0.02f;
                          p.highPass = 1200;
                          p.lowPass = 6000;
                          p.tremoloDepth = 0.6f;
                          p.tremoloSpeed = 24;
                        }))});
  // Noise and a low square fall together. The square is done after 0.03 + 0.15 = 0.18, while the
  // noise goes on to 0.34 and forms the tail.
  add("driftwoodSound", {At(0, With(Fx(W::Noise, 160, 0.04f, 0.3f, 0.6f),
                                    [](SynthParams& p) {
                                      p.slide = -2;
                                      p.punch = 0.6f;
                                      p.lowPass = 3500;
                                    })),
                         At(0, With(Fx(W::Square, 120, 0.03f, 0.15f, 0.4f), [](SynthParams& p) {
                              p.slide = -3;
                              p.lowPass = 1200;
                            }))});
  add("stoneSound", {At(0, With(Fx(W::Triangle, 180, 0.03f, 0.18f, 0.6f), [](SynthParams& p) { p.slide = -2; })),
                     At(0, With(Fx(W::Noise, 900, 0.01f, 0.08f, 0.3f), [](SynthParams& p) { p.highPass = 1500; }))});
  // Only these four values are replaced; everything else, including the filter, is the PowerUp
  // preset's. With a sustain of 0.35 and a repeat of 0.1 the rise starts over three times and
  // breaks off in the fourth run.
  add("fullTankSound", {At(0, With(engine::Synth::FromPreset(engine::Synth::Preset::PowerUp, 5), [](SynthParams& p) {
                             p.frequency = 330;
                             p.slide = 3;
                             p.repeatTime = 0.1f;
                             p.sustain = 0.35f;
                           }))});
  // repeatTime is twice arpTime, so 988 and 988 * 0.75 = 741 get 0.12 each and alternate evenly.
  // Change the two times together, or one note will become longer than the other.
  add("fuelLow", {At(0, With(Fx(W::Square, 988, 0.45f, 0.05f, 0.35f), [](SynthParams& p) {
                       p.arpMultiplier = 0.75f;
                       p.arpTime = 0.12f;
                       p.repeatTime = 0.24f;
                       p.lowPass = 4000;
                     }))});
  // Two equal beeps. Each takes 0.08 + 0.04 = 0.12, so starting the second at 0.15 leaves 0.03 of
  // silence between them.
  add("batteryLow", {At(0, Fx(W::Sine, 660, 0.08f, 0.04f, 0.45f)), At(0.15f, Fx(W::Sine, 660, 0.08f, 0.04f, 0.45f))});

  // Pickups and obstacles.
  add("soundCreateEnergy", {At(0, With(Fx(W::Sine, 1200, 0.2f, 0.2f, 0.4f), [](SynthParams& p) {
                                 p.slide = 1;
                                 p.vibratoDepth = 0.05f;
                                 p.vibratoSpeed = 18;
                               }))});
  add("coinGenerate", {At(0, With(Fx(W::Sine, 600, 0.03f, 0.08f, 0.45f), [](SynthParams& p) { p.slide = 4; }))});
  // 1319 is the note the cash sound steps up to (988 * 1.335), and the same ratio lifts it again
  // to about 1761.
  add("coinCollect", {At(0, With(engine::Synth::FromPreset(engine::Synth::Preset::PickUp, 2), [](SynthParams& p) {
                           p.frequency = 1319;
                           p.arpMultiplier = 1.335f;
                           p.arpTime = 0.05f;
                         }))});
  add("powerupPickup", {At(0, engine::Synth::FromPreset(engine::Synth::Preset::PowerUp, 11))});
  add("boxHit", {At(0, With(Fx(W::Triangle, 320, 0.02f, 0.12f, 0.6f),
                            [](SynthParams& p) {
                              p.slide = -4;
                              p.punch = 0.5f;
                            })),
                 At(0, With(Fx(W::Noise, 700, 0.01f, 0.06f, 0.3f), [](SynthParams& p) { p.lowPass = 3000; }))});
  // The explosion preset is cut to a decay of 0.45 and a low-pass of 3000, and the falling saw
  // gives it body. boxHit, by contrast, is over within 0.14.
  add("boxCrash", {At(0, With(engine::Synth::FromPreset(engine::Synth::Preset::Explosion, 3),
                              [](SynthParams& p) {
                                p.decay = 0.45f;
                                p.lowPass = 3000;
                              })),
                   At(0, With(Fx(W::Saw, 140, 0.03f, 0.2f, 0.3f), [](SynthParams& p) {
                        p.slide = -5;
                        p.lowPass = 1500;
                      }))});
  // The explosion presets in this table pass different numbers (21, 3, 7, 13 and 31), so reusing
  // one of them would bring two of these sounds closer together.
  add("explosion", {At(0, engine::Synth::FromPreset(engine::Synth::Preset::Explosion, 7))});
  // The falling sine starts 0.05 after the blast, so it follows the attack instead of covering it.
  add("explosionWave", {At(0, engine::Synth::FromPreset(engine::Synth::Preset::Explosion, 13)),
                        At(0.05f, With(Fx(W::Sine, 200, 0.1f, 0.5f, 0.4f), [](SynthParams& p) { p.slide = -2; }))});
  add("splash", {At(0, With(Fx(W::Noise, 500, 0.05f, 0.5f, 0.5f), [](SynthParams& p) {
                      p.slide = -1;
                      p.highPass = 400;
                    }))});
  add("mudSquelch", {At(0, With(Fx(W::Square, 150, 0.08f, 0.1f, 0.5f), [](SynthParams& p) {
                          p.slide = 2;
                          p.lowPass = 800;
                          p.resonance = 0.8f;
                        }))});

  // Weapons and hazards.
  add("gunShot", {At(0, engine::Synth::FromPreset(engine::Synth::Preset::Laser, 5)),
                  At(0, With(Fx(W::Noise, 900, 0.01f, 0.06f, 0.3f), [](SynthParams& p) { p.highPass = 800; }))});
  add("railSlide", {At(0, With(Fx(W::Saw, 90, 0.6f, 0.1f, 0.35f), [](SynthParams& p) {
                         p.lowPass = 600;
                         p.tremoloDepth = 0.3f;
                         p.tremoloSpeed = 10;
                       }))});
  add("alarm", {At(0, With(Fx(W::Square, 600, 1.2f, 0.1f, 0.3f), [](SynthParams& p) {
                     p.vibratoDepth = 0.25f;
                     p.vibratoSpeed = 3;
                     p.lowPass = 3000;
                   }))});
  // The pitch flips between 1400 and 1400 * 0.8 = 1120 every 0.05, and the sustain of 0.3 holds
  // three such pairs. The high-pass of 600 and low-pass of 3000 keep just a middle band, with
  // faint noise laid over it.
  add("airSupport", {At(0, With(Fx(W::Square, 1400, 0.3f, 0.05f, 0.3f),
                                [](SynthParams& p) {
                                  p.arpMultiplier = 0.8f;
                                  p.arpTime = 0.05f;
                                  p.repeatTime = 0.1f;
                                  p.highPass = 600;
                                  p.lowPass = 3000;
                                })),
                     At(0, With(Fx(W::Noise, 3000, 0.35f, 0.05f, 0.08f), [](SynthParams& p) { p.highPass = 2000; }))});
  // A sharp crack first, then a rumble with its low-pass at 400. The crack ends at 0.52; the
  // rumble starts at 0.05 and runs to 0.05 + 0.2 + 1.0 = 1.25, so it sets the length of the
  // effect.
  add("lightning", {At(0, With(Fx(W::Noise, 400, 0.02f, 0.5f, 0.7f),
                               [](SynthParams& p) {
                                 p.punch = 1;
                                 p.highPass = 300;
                               })),
                    At(0.05f, With(Fx(W::Noise, 40, 0.2f, 1.0f, 0.5f), [](SynthParams& p) { p.lowPass = 400; }))});
  // Paired with slowMoDisable: the same waveform, sustain, decay and volume, with the slide turned
  // round. One falls from 800 and the other climbs from 200, so a change of timing here belongs in
  // both.
  add("slowMoEnable", {At(0, With(Fx(W::Saw, 800, 0.4f, 0.3f, 0.35f), [](SynthParams& p) {
                            p.slide = -2;
                            p.lowPass = 3000;
                            p.lowPassSweep = 0.3f;
                          }))});
  add("slowMoDisable", {At(0, With(Fx(W::Saw, 200, 0.4f, 0.3f, 0.35f), [](SynthParams& p) {
                             p.slide = 2;
                             p.lowPass = 1000;
                             p.lowPassSweep = 3.0f;
                           }))});
  // Paired with laserDisable, which has the same times and volume but the opposite signs for slide
  // and dutySweep. This one rises from 400, the other falls from 1200.
  add("laserEnable", {At(0, With(Fx(W::Square, 400, 0.15f, 0.1f, 0.35f), [](SynthParams& p) {
                           p.slide = 4;
                           p.duty = 0.2f;
                           p.dutySweep = 2;
                         }))});
  add("laserDisable", {At(0, With(Fx(W::Square, 1200, 0.15f, 0.1f, 0.35f), [](SynthParams& p) {
                            p.slide = -4;
                            p.duty = 0.6f;
                            p.dutySweep = -2;
                          }))});
  // The countdown climbs from 784 to 880 to 1047 as the number drops. The last beep decays over
  // 0.2 instead of 0.12, which marks the end of the count.
  add("bombCount3", {At(0, Fx(W::Sine, 784, 0.04f, 0.12f, 0.5f))});
  add("bombCount2", {At(0, Fx(W::Sine, 880, 0.04f, 0.12f, 0.5f))});
  add("bombCount1", {At(0, Fx(W::Sine, 1047, 0.04f, 0.2f, 0.5f))});
  add("forceField", {At(0, With(Fx(W::Sine, 220, 0.8f, 0.3f, 0.4f), [](SynthParams& p) {
                          p.attack = 0.05f;
                          p.slide = 0.5f;
                          p.vibratoDepth = 0.05f;
                          p.vibratoSpeed = 8;
                        }))});
  add("landing", {At(0, With(Fx(W::Sine, 80, 0.05f, 0.4f, 0.8f),
                             [](SynthParams& p) {
                               p.slide = -1;
                               p.punch = 1;
                             })),
                  At(0, With(Fx(W::Noise, 100, 0.05f, 0.3f, 0.3f), [](SynthParams& p) { p.lowPass = 800; }))});
  add("quake", {At(0, With(Fx(W::Noise, 30, 1.5f, 0.8f, 0.7f), [](SynthParams& p) {
                     p.lowPass = 300;
                     p.tremoloDepth = 0.3f;
                     p.tremoloSpeed = 8;
                   }))});

  // Creatures.
  add("monsterGrowl", {At(0, With(Fx(W::Saw, 80, 0.6f, 0.3f, 0.5f), [](SynthParams& p) {
                            p.attack = 0.1f;
                            p.vibratoDepth = 0.1f;
                            p.vibratoSpeed = 12;
                            p.lowPass = 600;
                            p.resonance = 0.5f;
                          }))});
  // Each repeat of 0.16 is one syllable, five in the sustain of 0.8. tremoloSpeed is 1 / 0.16 =
  // 6.25, so the volume dips once per syllable; change repeatTime and tremoloSpeed together or the
  // dips drift across the syllables.
  add("laugh", {At(0, With(Fx(W::Square, 420, 0.8f, 0.1f, 0.35f), [](SynthParams& p) {
                     p.slide = -2;
                     p.repeatTime = 0.16f;
                     p.lowPass = 2000;
                     p.tremoloDepth = 1;
                     p.tremoloSpeed = 6.25f;
                   }))});
  // slide and deltaSlide have opposite signs, so the pitch starts upwards and then bends down. The
  // cow uses the same shape with much smaller values.
  add("meow", {At(0, With(Fx(W::Saw, 600, 0.35f, 0.15f, 0.4f), [](SynthParams& p) {
                    p.slide = 2;
                    p.deltaSlide = -9;
                    p.lowPass = 2500;
                    p.resonance = 0.6f;
                    p.vibratoDepth = 0.02f;
                    p.vibratoSpeed = 7;
                  }))});
  add("cow", {At(0, With(Fx(W::Saw, 110, 0.6f, 0.3f, 0.5f), [](SynthParams& p) {
                   p.attack = 0.08f;
                   p.slide = 0.3f;
                   p.deltaSlide = -1;
                   p.lowPass = 700;
                   p.resonance = 0.7f;
                 }))});
  // Two grunts, the second a little lower and shorter. The first is over at 0.12 + 0.05 = 0.17,
  // before the second begins at 0.22.
  add("pig", {At(0, With(Fx(W::Square, 300, 0.12f, 0.05f, 0.4f),
                         [](SynthParams& p) {
                           p.slide = -2;
                           p.lowPass = 1500;
                           p.resonance = 0.6f;
                           p.tremoloDepth = 0.5f;
                           p.tremoloSpeed = 40;
                         })),
              At(0.22f, With(Fx(W::Square, 280, 0.1f, 0.05f, 0.4f), [](SynthParams& p) {
                   p.slide = -2;
                   p.lowPass = 1500;
                   p.resonance = 0.6f;
                   p.tremoloDepth = 0.5f;
                   p.tremoloSpeed = 40;
                 }))});
  add("sheep", {At(0, With(Fx(W::Saw, 350, 0.5f, 0.15f, 0.4f), [](SynthParams& p) {
                     p.tremoloDepth = 0.6f;
                     p.tremoloSpeed = 18;
                     p.lowPass = 2500;
                     p.slide = -0.3f;
                   }))});
  // Kept as a named voice because three layers use it: both barks of dog and, with another pitch,
  // dogBark. An edit here changes all of them.
  const SynthParams woof = With(Fx(W::Square, 260, 0.03f, 0.12f, 0.45f), [](SynthParams& p) {
    p.slide = -4;
    p.punch = 0.6f;
    p.lowPass = 1400;
    p.resonance = 0.5f;
  });
  // One woof lasts 0.03 + 0.12 = 0.15, so the second, at 0.25, follows 0.1 of silence.
  add("dog", {At(0, woof), At(0.25f, woof)});
  // The dog's short variants: a happy yip, a whine as it goes in, one bark as it comes out.
  add("dogYip", {At(0, With(Fx(W::Square, 620, 0.03f, 0.08f, 0.4f), [](SynthParams& p) {
                   p.slide = 3;
                   p.lowPass = 2600;
                   p.resonance = 0.4f;
                 })),
                 At(0.13f, With(Fx(W::Square, 700, 0.03f, 0.07f, 0.35f), [](SynthParams& p) {
                   p.slide = 3;
                   p.lowPass = 2600;
                 }))});
  add("dogWhine", {At(0, With(Fx(W::Saw, 760, 0.35f, 0.2f, 0.3f), [](SynthParams& p) {
                     p.attack = 0.04f;
                     p.slide = -0.8f;
                     p.vibratoDepth = 0.04f;
                     p.vibratoSpeed = 9;
                     p.lowPass = 1800;
                     p.resonance = 0.5f;
                   }))});
  // Only the pitch differs from woof, 300 instead of 260; the edit is made on With's copy, so dog
  // keeps its own pitch.
  add("dogBark", {At(0, With(woof, [](SynthParams& p) { p.frequency = 300; }))});
  add("chicken", {At(0, With(Fx(W::Square, 700, 0.25f, 0.05f, 0.3f), [](SynthParams& p) {
                       p.slide = -3;
                       p.repeatTime = 0.09f;
                       p.lowPass = 2500;
                     }))});
  add("bird", {At(0, With(Fx(W::Sine, 2500, 0.25f, 0.05f, 0.3f), [](SynthParams& p) {
                    p.slide = 3;
                    p.repeatTime = 0.08f;
                  }))});
  add("fish", {At(0, With(Fx(W::Noise, 300, 0.03f, 0.3f, 0.4f), [](SynthParams& p) { p.highPass = 500; }))});

  // Scenery.
  add("carHorn", {At(0, With(Fx(W::Saw, 370, 0.35f, 0.08f, 0.3f), [](SynthParams& p) { p.lowPass = 2500; })),
                  At(0, With(Fx(W::Saw, 466, 0.35f, 0.08f, 0.3f), [](SynthParams& p) { p.lowPass = 2500; }))});
  // Two short beeps on one note. Each lasts 0.17 and the second starts at 0.18, so only a sliver
  // of silence separates them.
  add("carHorn2", {At(0, With(Fx(W::Square, 523, 0.12f, 0.05f, 0.3f), [](SynthParams& p) { p.lowPass = 2200; })),
                   At(0.18f, With(Fx(W::Square, 523, 0.12f, 0.05f, 0.3f), [](SynthParams& p) { p.lowPass = 2200; }))});
  // 220, 277 and 330 stand close to 4 : 5 : 6, a major chord. The three layers share start,
  // attack, sustain and decay so that the chord begins and fades as one; their volumes add up to
  // 0.9.
  add("trainHorn", {At(0, With(Fx(W::Saw, 220, 1.0f, 0.3f, 0.3f),
                               [](SynthParams& p) {
                                 p.attack = 0.05f;
                                 p.lowPass = 1800;
                               })),
                    At(0, With(Fx(W::Saw, 277, 1.0f, 0.3f, 0.3f),
                               [](SynthParams& p) {
                                 p.attack = 0.05f;
                                 p.lowPass = 1800;
                               })),
                    At(0, With(Fx(W::Saw, 330, 1.0f, 0.3f, 0.3f), [](SynthParams& p) {
                         p.attack = 0.05f;
                         p.lowPass = 1800;
                       }))});
  add("fireworkLaunch", {At(0, With(Fx(W::Sine, 600, 0.5f, 0.1f, 0.3f),
                                    [](SynthParams& p) {
                                      p.slide = 2.5f;
                                      p.vibratoDepth = 0.01f;
                                      p.vibratoSpeed = 20;
                                    })),
                         At(0, With(Fx(W::Noise, 3000, 0.5f, 0.1f, 0.1f), [](SynthParams& p) { p.highPass = 3000; }))});
  // The crackle enters 0.1 after the burst. Full tremolo depth at speed 23 chops its noise into
  // separate pops.
  add("firework", {At(0, engine::Synth::FromPreset(engine::Synth::Preset::Explosion, 31)),
                   At(0.1f, With(Fx(W::Noise, 2000, 0.6f, 0.3f, 0.25f), [](SynthParams& p) {
                        p.highPass = 3000;
                        p.tremoloDepth = 1;
                        p.tremoloSpeed = 23;
                      }))});
  // The slow attack of 0.5 and decay of 1.0 let the gust swell and die away; with the sustain of
  // 1.5 it lasts 3.0 in all.
  add("wind", {At(0, With(Fx(W::Noise, 60, 1.5f, 1.0f, 0.5f), [](SynthParams& p) {
                    p.attack = 0.5f;
                    p.lowPass = 800;
                    p.resonance = 0.5f;
                    p.tremoloDepth = 0.4f;
                    p.tremoloSpeed = 0.7f;
                  }))});
  add("clawMove", {At(0, With(Fx(W::Saw, 220, 0.7f, 0.1f, 0.3f), [](SynthParams& p) {
                        p.slide = 0.5f;
                        p.vibratoDepth = 0.02f;
                        p.vibratoSpeed = 40;
                        p.lowPass = 1500;
                      }))});
  // Start, run and finish share the saw wave, the volume and the low-pass of 900, so they sound
  // like one machine. The pitch climbs from 60 here, and decay is 0 so that the sound does not
  // fade out before the run takes over.
  add("conveyorStart", {At(0, With(Fx(W::Saw, 60, 1.3f, 0.0f, 0.35f), [](SynthParams& p) {
                             p.attack = 0.3f;
                             p.slide = 0.8f;
                             p.lowPass = 900;
                             p.tremoloDepth = 0.3f;
                             p.tremoloSpeed = 12;
                           }))});
  // With no decay the level holds to the end. At 104 hz a sustain of 1.0 contains 104 whole cycles
  // and 12 of the tremolo, so a repeat picks up where the wave began; a pitch or length that
  // breaks this can click.
  add("conveyorRun", {At(0, With(Fx(W::Saw, 104, 1.0f, 0.0f, 0.35f), [](SynthParams& p) {
                           p.lowPass = 900;
                           p.tremoloDepth = 0.3f;
                           p.tremoloSpeed = 12;
                         }))});
  // Starts on the pitch of the run, 104, and slides down through a long decay of 0.5.
  add("conveyorFinish", {At(0, With(Fx(W::Saw, 104, 0.1f, 0.5f, 0.35f), [](SynthParams& p) {
                              p.slide = -1.5f;
                              p.lowPass = 900;
                            }))});

  // Resource paths the game loads by name.
  {
    // A hiss over a soft rumble, with drops ticking on leaves here and there; no fade at either
    // end, so the loop has no seam.
    Layers rain = {At(0, With(Fx(W::Noise, 1500, 4.0f, 0.0f, 0.2f),
                              [](SynthParams& p) {
                                p.highPass = 1000;
                                p.lowPass = 6000;
                                // The noise layers of the rain have seeds of their own: 77 and 78
                                // for the two beds, 100 to 127 for the drops.
                                p.seed = 77;
                              })),
                   At(0, With(Fx(W::Noise, 300, 4.0f, 0.0f, 0.14f), [](SynthParams& p) {
                        p.lowPass = 500;
                        p.tremoloDepth = 0.25f;
                        p.tremoloSpeed = 0.5f;
                        p.seed = 78;
                      }))};
    // A fixed start value puts the drops in the same places on every call, which EffectNames and
    // Register both trigger.
    uint32_t s = 91;
    for (int i = 0; i < 28; ++i) {
      // A linear congruential step; unsigned overflow wraps modulo 2^32 and is well defined.
      s = s * 1664525u + 1013904223u;
      // The top 24 bits of s divided by 2^24 = 16777216 give a fraction from 0 up to but not
      // including 1, so at lies between 0.05 and 3.85. The first pass turns 91 into 1165375998, a
      // fraction of about 0.271 and a start near 1.08. A drop lasts 0.034, so even the latest ends
      // before 4.0 and cannot stretch the loop beyond its two beds.
      const float at = 0.05f + 3.8f * static_cast<float>(s >> 8) / 16777216.0f;
      // i % 3 cycles the volume through 0.12, 0.17 and 0.22, so neighbouring entries differ in
      // loudness.
      SynthParams drop = Fx(W::Noise, 4000, 0.004f, 0.03f, 0.12f + 0.05f * static_cast<float>(i % 3));
      drop.highPass = 2500;
      drop.lowPass = 9000;
      drop.seed = 100 + static_cast<uint32_t>(i);
      rain.push_back(At(at, drop));
    }
    add("Audio/AroundWorld/Weather/RAIN", std::move(rain));
  }
  // The square flips between 600 and 1200, 0.08 on each, since repeatTime is twice arpTime. It
  // starts at 0.05 and ends at 0.55, inside the sine's 0.6.
  add("Audio/AroundWorld/SpecialEffects/TELEPORT",
      {At(0, With(Fx(W::Sine, 300, 0.3f, 0.3f, 0.45f),
                  [](SynthParams& p) {
                    p.slide = 5;
                    p.vibratoDepth = 0.2f;
                    p.vibratoSpeed = 30;
                  })),
       At(0.05f, With(Fx(W::Square, 600, 0.3f, 0.2f, 0.15f), [](SynthParams& p) {
            p.arpMultiplier = 2;
            p.arpTime = 0.08f;
            p.repeatTime = 0.16f;
            p.duty = 0.25f;
          }))});
  add("Audio/AroundWorld/SpecialEffects/STONE_SLIDE",
      {At(0, With(Fx(W::Noise, 50, 0.8f, 0.3f, 0.5f), [](SynthParams& p) {
            p.attack = 0.05f;
            p.lowPass = 900;
            p.tremoloDepth = 0.5f;
            p.tremoloSpeed = 14;
          }))});
  // The same noise and tremolo as STONE_SLIDE with the envelope turned round: a slow attack of 0.3
  // and a short decay of 0.1, against 0.05 and 0.3 there.
  add("Audio/AroundWorld/SpecialEffects/STONE_SLIDE_REVERSE",
      {At(0, With(Fx(W::Noise, 50, 0.8f, 0.1f, 0.5f), [](SynthParams& p) {
            p.attack = 0.3f;
            p.lowPass = 500;
            p.lowPassSweep = 2.0f;
            p.tremoloDepth = 0.5f;
            p.tremoloSpeed = 14;
          }))});
  add("Audio/Commics/SPIT", {At(0, With(Fx(W::Noise, 400, 0.05f, 0.15f, 0.5f),
                                        [](SynthParams& p) {
                                          p.slide = -3;
                                          p.highPass = 800;
                                        })),
                             At(0, With(Fx(W::Sine, 500, 0.02f, 0.08f, 0.3f), [](SynthParams& p) { p.slide = -6; }))});
  const SynthParams buzz = With(Fx(W::Saw, 150, 0.4f, 0.02f, 0.4f), [](SynthParams& p) {
    p.lowPass = 600;
    p.tremoloDepth = 0.7f;
    p.tremoloSpeed = 30;
  });
  SynthParams gap = Fx(W::Sine, 100, 0.38f, 0.0f, 0.0f);  // silence, so the loop pauses
  // The buzzes cover 0 to 0.42 and 0.6 to 1.02. The silent layer runs from 1.2 to 1.58, so a loop
  // waits about 0.56 after the second buzz; lengthen gap to lengthen the pause.
  add("Audio/Commics/PHONE_VIBRATE", {At(0, buzz), At(0.6f, buzz), At(1.2f, gap)});
  return e;
}

// style is looked up by Composer::Style on registration and seed goes along to the bank. Two
// tracks can share a style and differ by seed, as Menu_02 and Level_02 do with "sunny", 12 and 22.
struct Track {
  const char* name;
  const char* style;
  uint32_t seed;
};
// A name here is also written out in one of the playlist functions below. Renaming a track in one
// place only would leave a playlist asking for a resource that this table does not register.
const Track kTracks[] = {
    {"Menu_01", "bright", 11}, {"Menu_02", "sunny", 12},      {"Level_01", "bouncy", 21}, {"Level_02", "sunny", 22},
    {"Level_03", "march", 23}, {"BossLevel_01", "drive", 31}, {"NewRank", "fanfare", 41},
};

}  // namespace

namespace GameSounds {

// The static vector is built on the first call and lives on, so callers may keep the reference.
// The three functions after it work the same way.
const std::vector<std::string>& MenuTracks() {
  static const std::vector<std::string> t{"Menu_01", "Menu_02"};
  return t;
}
const std::vector<std::string>& LevelTracks() {
  static const std::vector<std::string> t{"Level_01", "Level_02", "Level_03"};
  return t;
}
const std::vector<std::string>& BossLevelTracks() {
  static const std::vector<std::string> t{"BossLevel_01"};
  return t;
}
const std::vector<std::string>& NewRankTracks() {
  static const std::vector<std::string> t{"NewRank"};
  return t;
}

const std::vector<std::string>& EffectNames() {
  // Effects runs once here, on the first call, and only the names are copied out; the layers are
  // dropped with the temporary table.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Effect& e : Effects()) n.emplace_back(e.name);
    return n;
  }();
  return names;
}

// Makes a new vector per call, in table order: the first entry is "Music/Menu_01".
std::vector<std::string> MusicPaths() {
  std::vector<std::string> out;
  for (const Track& t : kTracks) out.push_back(std::string("Music/") + t.name);
  return out;
}

void Register() {
  // The button effect stands for the whole set. It is first in the table, so finding it means an
  // earlier call got going; drop or rename it and this check must move to another name, or each
  // call would register everything again.
  if (engine::SoundBank::Has(BUTTON)) return;
  for (Effect& e : Effects()) engine::SoundBank::RegisterEffect(e.name, e.layers);
  // The prefix must match the one in MusicPaths, which lists these same keys.
  for (const Track& t : kTracks)
    engine::SoundBank::RegisterMusic(std::string("Music/") + t.name, engine::Composer::Style(t.style), t.seed);
}

}  // namespace GameSounds
