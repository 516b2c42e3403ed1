"""Runs of the driver on a writable folder that lasts from one to the next."""
import json
import shlex
import shutil
import signal
import subprocess
import threading
from pathlib import Path

PROFILES = [None] + sorted(path.stem for path in (Path(__file__).parent.parent / "profiles").glob("*.json"))


class Fault(Exception):
    """The game fell short."""


def require(holds, complaint):
    if not holds:
        raise Fault(complaint)


class Bench:
    """The folder of one case."""

    def __init__(self, build, name):
        self.drive = build / "drive"
        self.folder = build / "soak" / name
        self.home = self.folder / "home"
        self.runs = 0
        shutil.rmtree(self.folder, ignore_errors=True)
        self.home.mkdir(parents=True)

    def run(self, commands, *, killed=False, after_answer=None, patience=900, **options):
        """Answers one object for each command that was carried out. Options are the driver's, without their dashes.

        after_answer(process, count) is called as the answers come. A run longer than `patience` seconds has hung.
        """
        self.runs += 1
        script, log = (self.folder / f"{self.runs}.{suffix}" for suffix in ("drive", "log"))
        words = []
        for name, values in options.items():
            for value in values if isinstance(values, list) else [values]:
                words += [] if value is None else [f"--{name}", str(value)]
        script.write_text("\n".join([f"#! {shlex.join(words)}", *commands, ""]))

        # Through pipes, which a full disk does not touch.
        process = subprocess.Popen([self.drive, "--strict", "--home", self.home, script], cwd=self.folder,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        logger = threading.Thread(target=lambda: log.write_bytes(process.stderr.read()))
        watchdog = threading.Timer(patience, process.terminate)
        logger.start()
        watchdog.start()
        answers = []
        for line in process.stdout:
            if line.startswith(b'{"ok"') and line.endswith(b"\n"):
                answers.append(json.loads(line.decode(errors="replace")))
                if after_answer:
                    after_answer(process, len(answers))
        status = process.wait()
        watchdog.cancel()
        logger.join()

        for answer in answers:
            require(answer["ok"], f"{answer.get('at', script)}: {answer.get('error')}")
        require(status != -signal.SIGTERM, f"{script} hung")
        if status != 0 and not (killed and status == -signal.SIGKILL):
            raise Fault(f"{script} ended with status {status}\n{telling_lines(log)}")
        return answers


def telling_lines(log):
    lines = log.read_text(errors="replace").splitlines()
    reports = [n for n, line in enumerate(lines) if "runtime error" in line or "ERROR:" in line]
    return "\n".join(line[:220] for line in (lines[reports[0]:][:12] if reports else lines[-4:]))
