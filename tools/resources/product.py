"""What the build makes: products with a key, and the external tools they need."""

import hashlib
import os
import shutil
import subprocess
import tempfile
from dataclasses import dataclass, field
from typing import Callable


def digest(*parts) -> str:
    h = hashlib.sha256()
    for part in parts:
        h.update(part if isinstance(part, bytes) else str(part).encode("utf-8"))
        h.update(b"\0")
    return h.hexdigest()[:32]


def source_digest(folder: str) -> str:
    """Hash of every Python file under `folder`: generator code is part of a key."""
    h = hashlib.sha256()
    for root, dirs, files in os.walk(folder):
        dirs[:] = sorted(d for d in dirs if d != "__pycache__")
        for name in sorted(files):
            if name.endswith(".py"):
                path = os.path.join(root, name)
                h.update(os.path.relpath(path, folder).encode())
                with open(path, "rb") as f:
                    h.update(f.read())
    return h.hexdigest()[:32]


@dataclass(eq=False)
class Product:
    name: str                           # the runtime name, relative to the resource folder
    key: str                            # changes whenever the file would come out different
    make: Callable[[str, "Tools"], None]  # writes the file at the given path
    needs: set = field(default_factory=set)  # tools: "rsvg", "sox", "lame"
    cost: float = 1.0                   # rough relative time, to start slow ones first


class ToolError(Exception):
    pass


@dataclass
class Tools:
    rsvg: str
    sox: str
    lame: str
    work: str

    def path(self, tool: str) -> str:
        return getattr(self, tool)

    def missing(self, needs) -> set:
        return {t for t in needs if shutil.which(self.path(t)) is None}

    def run(self, tool: str, *args, stdin: bytes | None = None) -> bytes:
        cmd = [self.path(tool), *map(str, args)]
        done = subprocess.run(cmd, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if done.returncode != 0:
            msg = done.stderr.decode("utf-8", "replace").strip().splitlines()
            raise ToolError(f"{os.path.basename(cmd[0])} failed: {msg[-1] if msg else done.returncode}")
        return done.stdout

    def scratch(self) -> tempfile.TemporaryDirectory:
        """A private folder for the intermediate files of one product."""
        os.makedirs(os.path.join(self.work, "tmp"), exist_ok=True)
        return tempfile.TemporaryDirectory(dir=os.path.join(self.work, "tmp"))


def writer(data: bytes) -> Callable[[str, Tools], None]:
    """A maker that writes bytes known in advance (checked copies, generated text)."""
    def write(target: str, tools: Tools) -> None:
        with open(target, "wb") as f:
            f.write(data)
    return write
