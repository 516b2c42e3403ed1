"""Renders sounds: notes through a General MIDI sound bank, swept noise, then trimming and levelling."""
import math
import random
import struct
import tempfile
from array import array
from collections import namedtuple
from pathlib import Path

from .cache import BakeError, digest, run_tool
from .outputs import catalogue

CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE, BELLS = 8, 9, 10, 11, 12, 13, 14
PIZZICATO, HARP, STRINGS, FLUTE, PAN_FLUTE, PAD, KOTO, KALIMBA, WOODBLOCK, TAIKO = 45, 46, 49, 73, 75, 89, 107, 108, 115, 116

SOUND_BANK = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
RATE = 44100
LOUDNESS, CEILING = .14, .85
ECHO_SECONDS = 3
# Loaded as bank 0, the sound bank would have its piano unpacked for every sound, which takes seconds.
_BANK = 1
_RENDERER = digest(Path(__file__).read_bytes())
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

Note = namedtuple("Note", "start seconds instrument pitch force")
Hiss = namedtuple("Hiss", "start seconds low high force attack")


def run(first, count, down=False):
    """`count` steps of the pentatonic scale, spelled for `notes`."""
    place = int(first[1:]) * 5 + "CDEGA".index(first[0])
    return " ".join("CDEGA"[step % 5] + str(step // 5) for step in (place + (-i if down else i) for i in range(count)))


def notes(instrument, tune, step=.08, start=0, hold=None, force=.8):
    """One word of `tune` every `step` seconds: "C5" is a note, "C5+E5" a chord, "." a rest."""
    return [Note(round(start + step * i, 4), hold or max(.3, step), instrument, 12 * int(name[1:]) + 12 + _SEMITONES[name[0]], force)
            for i, word in enumerate(tune.split()) if word != "." for name in word.split("+")]


def hiss(seconds, from_hertz, to_hertz, start=0, force=.5, attack=.4):
    """Noise swept between two pitches; `attack` is the share of its time spent swelling (small for a crack)."""
    return [Hiss(start, seconds, from_hertz, to_hertz, force, attack)]


def _midi(played, seconds):
    instruments = sorted({note.instrument for note in played})
    channel_of = dict(zip(instruments, (channel for channel in range(16) if channel != 9)))
    messages = [(0, 0, bytes([0xB0 | channel, 0, _BANK, 0, 0xC0 | channel, instrument, 0, 0xB0 | channel, 91, 50])) for instrument, channel in channel_of.items()]
    for note in played:
        channel = channel_of[note.instrument]
        again = min((other.start for other in played if other[2:4] == note[2:4] and other.start > note.start), default=math.inf)
        messages.append((round(note.start * 1000), 2, bytes([0x90 | channel, note.pitch, min(127, round(30 + 97 * note.force))])))
        messages.append((round(min(note.start + note.seconds, again) * 1000), 1, bytes([0x80 | channel, note.pitch, 0])))
    track, now = b"", 0
    for time, _, message in sorted(messages) + [(round(seconds * 1000), 0, b"\xff\x2f\x00")]:
        wait, now = time - now, time
        track += bytes([0x80 | wait >> 14 & 0x7F, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
    # 500 ticks a beat at the default tempo make a tick one millisecond.
    return b"MThd" + struct.pack(">I3H", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def _play(played, seconds):
    """Interleaved stereo samples, exactly `seconds` long."""
    samples, length = array("f"), 2 * round(seconds * RATE)
    if played:
        if not SOUND_BANK.exists():
            raise BakeError(f"{SOUND_BANK} is missing (see packages.txt)")
        with tempfile.TemporaryDirectory() as folder:
            score, setup, recording = (Path(folder, name) for name in ("score.mid", "setup.txt", "recording.raw"))
            setup.write_text(f"load {SOUND_BANK} 0 {_BANK}\n")
            score.write_bytes(_midi(played, seconds))
            run_tool("fluidsynth", "-niq", "-g", 1, "-r", RATE, "-C", 0, "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=",
                     "-o", "synth.reverb.room-size=0.5", "-T", "raw", "-O", "float", "-F", recording, "-f", setup, score)
            samples.frombytes(recording.read_bytes())
        if not samples or _peak(samples) < 1e-4:
            raise BakeError("the notes gave no sound")
    return samples[:length] + array("f", bytes(4 * max(0, length - len(samples))))


def _add_hiss(samples, noise, peak):
    rng, low, band, length, first = random.Random(1), 0, 0, round(noise.seconds * RATE), round(noise.start * RATE)
    for i in range(length):
        progress = i / length
        tuning = 2 * math.sin(math.pi * min(7000, noise.low * (noise.high / noise.low) ** progress) / RATE)
        low += tuning * band
        band += tuning * (rng.uniform(-1, 1) - low - .6 * band)
        swell = progress / noise.attack if progress < noise.attack else (1 - progress) / (1 - noise.attack)
        value = band / math.sqrt(tuning) * swell * swell * noise.force * peak * .6
        samples[2 * (first + i)] += value
        samples[2 * (first + i) + 1] += value


def _peak(samples):
    return max(max(samples), -min(samples))


def _perform(voices, seconds):
    samples = _play([note for note in voices if isinstance(note, Note)], seconds)
    peak = _peak(samples) or 1
    for noise in voices:
        if isinstance(noise, Hiss):
            _add_hiss(samples, noise, peak)
    return samples


def _trim(samples):
    floor = _peak(samples) * .01
    first = next(i for i, value in enumerate(samples) if abs(value) > floor) // 2
    last = next(i for i in range(len(samples) - 1, -1, -1) if abs(samples[i]) > floor) // 2
    kept = samples[2 * max(0, first - 32):2 * last]
    for i in range(64):
        kept[i] *= i / 64
    ending = min(len(kept) // 3, RATE // 4)
    for i in range(ending):
        kept[-1 - i] *= i / ending
    return kept


def _levelled(samples, level):
    """Brings the loudest tenth of a second to the common loudness, without clipping."""
    window = RATE // 5
    loudest = max(math.hypot(*samples[i:i + window]) for i in range(0, len(samples), window // 2)) / math.sqrt(window)
    gain = 32767 * level * min(LOUDNESS / loudest, CEILING / _peak(samples))
    return array("h", [int(value * gain) for value in samples]).tobytes()


def _encode(path, pcm):
    if path.endswith(".wav"):
        return struct.pack("<4sI8sI2H2I2H4sI", b"RIFF", 36 + len(pcm), b"WAVEfmt ", 16, 1, 2, RATE, 4 * RATE, 4, 16, b"data", len(pcm)) + pcm
    with tempfile.TemporaryDirectory() as folder:
        # Written to a file, the encoder can note its padding, which lets a loop play without a gap.
        encoded = Path(folder, "sound.mp3")
        run_tool("lame", "--quiet", "-r", "-s", RATE / 1000, "-V", 4, "-", encoded, feed=pcm)
        return encoded.read_bytes()


def sound(path, *voices, level=1):
    """An effect. `level`, at most 1, makes it quieter than the rest."""
    events = [event for voice in voices for event in voice]
    seconds = max(event.start + event.seconds for event in events) + 1.5
    catalogue.declare(path, digest(_RENDERER, path, events, level), lambda: _encode(path, _levelled(_trim(_perform(events, seconds)), min(1, level))))


def music(path, seconds, *voices):
    """A loop: what still rings at its end sounds over its beginning."""
    events = [event for voice in voices for event in voice]

    def make():
        samples = _perform(events, max(seconds, *(event.start + event.seconds for event in events)) + ECHO_SECONDS)
        length = 2 * round(seconds * RATE)
        for i, value in enumerate(samples[length:]):
            samples[i] += value
        return _encode(path, _levelled(samples[:length], 1))

    catalogue.declare(path, digest(_RENDERER, path, events, seconds), make)
