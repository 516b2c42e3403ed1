"""Configuration tables and language files."""
import itertools
import json
import re

from .cache import SOURCES, BakeError, digest
from .outputs import catalogue

# The platform library's settings. The game reads the same key from the package to unscramble the tables.
SDK_SETTINGS = json.loads((SOURCES / "sdk.json").read_bytes())
SCRAMBLE_KEY = SDK_SETTINGS["kS3EncryptedResKey"].encode()

TABLES = sorted(f"{name}.txt" for name in (
    "activity", "activity_festival_cfg", "activity_module_v15_d", "activity_rank_cfg", "activity_table_v15_d",
    "challenge_moudule_v15_d", "chanllenge_table_v15_d", "easy", "expert", "expert_v14_g", "hard", "module", "robotname", "robotrank",
    *(f"collect_act_rank_{group}" for group in range(1, 7)),
    *(f"{kind}Level_{card}_{group}" for kind in "bn" for card in (11, 12, 13, 15) for group in "def")))
DISGUISES = "ja ko es de pt pt-BR ru fr it id vi ms th ar he el tr nl".split()

# In the order of the language chooser.
LANGUAGES = {
    "en": "English", "es": "Español", "pt": "Português", "pt-BR": "Português Brasileiro", "fr": "Français", "de": "Deutsch",
    "it": "Italiano", "nl": "Nederlands", "da": "Dansk", "no": "Norsk", "sv": "Svenska", "cs": "Čeština", "ro": "Română",
    "tr": "Türkçe", "el": "Ελληνικά", "ru": "Русский", "kk": "Қазақ тілі", "ar": "العربية", "he": "עברית",
    "id": "Bahasa Indonesia", "ms": "Bahasa Melayu", "vi": "Việt Ngữ", "th": "ภาษาไทย", "ja": "日本語", "ko": "한국어",
    "zh-Hans": "简体中文", "zh-Hant": "繁體中文",
}
_MARKUP = re.compile(r"\{[^{}]*\}|[{}]|%[sd]|</?color[^>]*>")


def _compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def _parse(source, name):
    try:
        return json.loads(source)
    except ValueError as error:
        raise BakeError(f"{name}: {error}") from None


def stored_path(name):
    """Tables are stored under the names of language files."""
    if name not in TABLES:
        raise BakeError(f"the game reads no table called {name}")
    lap, place = divmod(TABLES.index(name), len(DISGUISES))
    return f"xdata/extra/{DISGUISES[place]}{f'-{lap}' if lap else ''}.json"


def scramble(content):
    return bytes(byte ^ mask for byte, mask in zip(content, itertools.cycle(SCRAMBLE_KEY)))


def _declare_table(name, source):
    catalogue.declare(stored_path(name), digest(source, SCRAMBLE_KEY), lambda: scramble(_compact(_parse(source, name))), name)


def table(name, value=None):
    """Declares a scrambled table. Given no value, it decorates a function that returns one."""
    if value is None:
        return lambda make: table(name, make())
    _declare_table(name, _compact(value))


def plain(path, value):
    catalogue.declare_bytes(path, _compact(value))


def declare_levels():
    plain("xdata/sdk.json", SDK_SETTINGS)
    for source in sorted((SOURCES / "levels").glob("*.json")):
        _declare_table(f"{source.stem}.txt", source.read_bytes())


def merge_english(areas):
    texts, homes = {}, {}
    for area, entries in areas.items():
        for key, words in entries.items():
            if texts.setdefault(key, words) != words:
                raise BakeError(f'"{key}" has different texts in {homes[key]} and {area}')
            homes[key] = area
    return texts


def check_translation(code, texts, english):
    faults = [f'lacks "{key}"' for key in english if key not in texts] + [f'has the unknown key "{key}"' for key in texts if key not in english]
    faults += [f'"{key}" differs from the English in placeholders or colour tags' for key in english
               if key in texts and sorted(_MARKUP.findall(texts[key])) != sorted(_MARKUP.findall(english[key]))]
    if code not in LANGUAGES:
        faults.insert(0, "is not one of the game's languages")
    if faults:
        raise BakeError(f"texts/{code}.json " + "; ".join(faults[:12]) + (f" (and {len(faults) - 12} more)" if len(faults) > 12 else ""))


def _read_texts(source):
    texts = _parse(source.read_bytes(), source.name)
    if not isinstance(texts, dict) or not all(isinstance(words, str) for words in texts.values()):
        raise BakeError(f"{source.name} must be a flat object of texts")
    return texts


def declare_languages():
    english = merge_english({source.name: _read_texts(source) for source in sorted((SOURCES / "texts/en").glob("*.json"))})
    plain("xdata/en.json", english)
    plain("xdata/language.json", LANGUAGES)
    for source in sorted((SOURCES / "texts").glob("*.json")):
        texts = _read_texts(source)
        check_translation(source.stem, texts, english)
        plain(f"xdata/{source.name}", texts)


def declare_links():
    """The support address, share links and social pages of this deployment."""
    plain("xdata/links.json", _parse((SOURCES / "links.json").read_bytes(), "links.json"))
