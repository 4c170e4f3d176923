#!/usr/bin/env python3
"""The README's commands, run as written against a demo set up as tools/run
sets it up (tools/demo-lib.sh): every command of the README that starts with
`tools/run` (in backticks or in a fenced block) runs kaldo-host offscreen with
a snapshot, every fenced block that runs a program of build/bin runs as a shell
script; each must end with the exit code its claim gives, write its picture or
file, and show what the README line says (a caption, a button, a row, a
count), as the claims in readme_claims.py give them. A README command without
a claim fails, and so does a claim whose command or words the README lost.

  test_readme.py SOURCE_DIR BUILD_DIR [--only SUBSTRING]   (only the commands holding SUBSTRING)

The pictures go to BUILD_DIR/readme-shots; the table of commands, exit codes
and pictures to BUILD_DIR/readme-shots/commands.txt.
"""
import concurrent.futures
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import readme_claims  # noqa: E402

ROOT = os.path.abspath(sys.argv[1])
BUILD = os.path.abspath(sys.argv[2])
ONLY = None
if "--only" in sys.argv:
    ONLY = sys.argv[sys.argv.index("--only") + 1]
SHOTS = os.path.join(BUILD, "readme-shots")
TIMEOUT = 180


def folded(text):
    return " ".join(text.split())


def readme_commands(text):
    """(line, command) of every tools/run command in backticks or fenced
    blocks, and (line, script) of every fenced block naming build/bin."""
    commands, scripts = [], []
    fence = re.compile(r"^```[^\n]*\n(.*?)^```", re.S | re.M)
    for m in fence.finditer(text):
        line = text.count("\n", 0, m.start()) + 2
        body = m.group(1)
        if re.search(r"build/bin/\w", body):
            scripts.append((line, body))
            continue
        for i, l in enumerate(body.splitlines()):
            c = l.split("#", 1)[0].strip()
            if re.match(r"^(\w+=\S*\s+)*tools/run\b", c):
                commands.append((line + i, folded(c)))
    outside = fence.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    for m in re.finditer(r"`([^`]+)`", outside):
        c = folded(m.group(1))
        if re.match(r"^(\w+=\S*\s+)*tools/run\b", c) or re.search(r"build/bin/\w", c):
            commands.append((outside.count("\n", 0, m.start()) + 1, c))
    return commands, scripts


def host_screens():
    """The names of kaldo-host's --tela screens, from its list."""
    with open(os.path.join(ROOT, "host", "kaldo_host.cpp"), encoding="utf-8") as f:
        source = f.read()
    m = re.search(r"kTelas\[\] = \{(.*?)\};", source, re.S)
    if not m:
        raise SystemExit("readme: kaldo-host's list of screens (kTelas) is gone")
    return re.findall(r'"([^"]+)"', m.group(1))


def picture_name(command):
    args = command.split()[1:] or ["main"]
    name = "-".join(a.lstrip("-") for a in args if a not in ("--offscreen",))
    name = re.sub(r"[^\w,.:-]+", "_", name).replace(":", "_").replace(",", "_")
    return name[:120] + ".png"


class Demo:
    """A demo as tools/run makes it, in a throw-away folder and cluster."""

    def __init__(self):
        # Under /tmp, not the suites' private TMPDIR: as root the cluster's
        # server runs as postgres, which must reach the folder.
        self.work = tempfile.mkdtemp(prefix="kaldo-readme.", dir="/tmp")
        self.home = os.path.join(self.work, "home")
        self.data = os.path.join(self.home, ".local", "share", "kaldo")
        os.makedirs(self.data)
        if os.getuid() == 0:
            # The cluster's server runs as postgres: the folders on the way are
            # passable (tools/run's own /var/lib/kaldo is 0711).
            for d in (self.work, self.home, os.path.dirname(os.path.dirname(self.data)),
                      os.path.dirname(self.data), self.data):
                os.chmod(d, 0o711)
        self.tmp = os.path.join(self.work, "tmp")
        os.makedirs(self.tmp, mode=0o700)
        self.pesos = os.path.join(self.tmp, "kaldo-%d" % os.getuid())
        os.makedirs(self.pesos, mode=0o700)
        # The README's fenced blocks run from a folder holding build/ and tools/.
        self.clone = os.path.join(self.work, "clone")
        os.makedirs(self.clone)
        os.symlink(BUILD, os.path.join(self.clone, "build"))
        os.symlink(os.path.join(ROOT, "tools"), os.path.join(self.clone, "tools"))
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("KALDO_", "PG", "XDG_")) and k not in ("QT_QPA_PLATFORM", "TMPDIR")}
        self.env.update(HOME=self.home, TMPDIR=self.tmp, KALDO_DATA_DIR=self.data, KALDO_BUILD_DIR=BUILD)
        driver = r'''
set -euo pipefail
root=$1; build=$2; data=$3; pesos=$4
phase() { echo "readme: $1" >&2; }
. "$root/tools/demo-lib.sh"
demo_db=kaldo
demo_db_up --throwaway
demo_logins
demo_fakes_start
demo_wire
cp "$root"/database/demo/arquivos/*.EXP "$pesos"/
psql_ -d postgres -c 'CREATE DATABASE kaldo_readme TEMPLATE kaldo'
printf 'KALDO_PG_HOST=%s\nKALDO_PG_PORT=%s\nKALDO_PG_ADMIN=%s\nPGPASSFILE=%s\nTZ=%s\n' \
  "$KALDO_PG_HOST" "$KALDO_PG_PORT" "$KALDO_PG_ADMIN" "$PGPASSFILE" "$TZ"
'''
        t0 = time.time()
        r = subprocess.run(["bash", "-c", driver, "demo", ROOT, BUILD, self.data, self.pesos], env=self.env,
                           capture_output=True, text=True)
        if r.returncode != 0:
            # A half-made demo keeps no server or fake running behind the failure.
            self.stop()
            raise SystemExit("readme: the demo set-up failed:\n" + r.stdout + r.stderr)
        for line in r.stdout.splitlines():
            k, v = line.split("=", 1)
            self.env[k] = v
        self.settings = os.path.join(self.home, ".config", "kaldo", "kaldo.ini")
        # A copy of a database does not take its own settings (the session's
        # company the demo keeps there): each copy gets them again.
        r = subprocess.run(["psql", "-X", "-tA", "-h", self.env["KALDO_PG_HOST"], "-p", self.env["KALDO_PG_PORT"],
                            "-U", self.env["KALDO_PG_ADMIN"], "-d", "postgres", "-c",
                            "SELECT unnest(setconfig) FROM pg_db_role_setting s JOIN pg_database d ON d.oid = "
                            "s.setdatabase WHERE d.datname = 'kaldo' AND s.setrole = 0"],
                           env=self.env, capture_output=True, text=True, check=True)
        self.db_settings = [l.split("=", 1) for l in r.stdout.splitlines() if "=" in l]
        print("readme: demo set up in %.0fs" % (time.time() - t0), flush=True)

    def psql(self, sql):
        subprocess.run(["psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", self.env["KALDO_PG_HOST"],
                        "-p", self.env["KALDO_PG_PORT"], "-U", self.env["KALDO_PG_ADMIN"], "-d", "postgres",
                        "-c", sql], env=self.env, check=True, capture_output=True)

    def stop(self):
        subprocess.run(["bash", "-c", '. "$1/tools/demo-lib.sh"; data=$2; demo_fakes_stop; "$1/tools/pg" stop "$2/pg"',
                        "stop", ROOT, self.data], env=self.env, capture_output=True)


def run_host(demo, n, command):
    """kaldo-host with the arguments tools/run passes it, on a copy of the
    demo database of its own, offscreen, with a snapshot and the texts of the
    window it shows."""
    words = shlex.split(command)
    while "=" in words[0]:
        words.pop(0)
    args = words[1:]
    run = os.path.join(demo.work, "runs", "%03d" % n)
    os.makedirs(run, mode=0o700)
    pesos = os.path.join(run, "kaldo-%d" % os.getuid())
    os.makedirs(pesos, mode=0o700)
    for f in os.listdir(demo.pesos):
        shutil.copy(os.path.join(demo.pesos, f), pesos)
    # A command runs from the clone's root: its paths (the demo's XML files) are the clone's.
    os.symlink(os.path.join(ROOT, "database"), os.path.join(run, "database"))
    cfg = os.path.join(run, "cfg")
    os.makedirs(cfg, mode=0o700)
    settings = os.path.join(cfg, "kaldo.ini")
    with open(demo.settings, encoding="utf-8") as f:
        ini = f.read()
    ini = re.sub(r"(?m)^PastaArquivos=.*$", lambda _: "PastaArquivos=" + pesos, ini)
    with open(settings, "w", encoding="utf-8") as f:
        f.write(ini)
    os.chmod(settings, 0o600)
    shot = os.path.join(SHOTS, picture_name(command))
    texts = os.path.join(run, "textos.txt")
    if args[:1] != ["--help"]:
        if "--snapshot" in args:
            args[args.index("--snapshot") + 1] = shot
        else:
            args += ["--snapshot", shot]
        if "--offscreen" not in args:
            args.append("--offscreen")
        args += ["--textos", texts]
    db = "r%03d" % n
    demo.psql("CREATE DATABASE %s TEMPLATE kaldo_readme" % db)
    for k, v in demo.db_settings:
        demo.psql("ALTER DATABASE %s SET %s = '%s'" % (db, k, v.replace("'", "''")))
    env = dict(demo.env, TMPDIR=run, KALDO_SETTINGS_FILE=settings)
    conninfo = "host=%s port=%s dbname=%s user=kaldo_demo" % (env["KALDO_PG_HOST"], env["KALDO_PG_PORT"], db)
    t0 = time.time()
    try:
        p = subprocess.run([os.path.join(BUILD, "bin", "kaldo-host"), "--db", conninfo] + args, env=env,
                           capture_output=True, text=True, timeout=TIMEOUT, cwd=run)
        code, out, err = p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired as e:
        # The expired call's output comes as bytes even for a text run.
        dec = lambda b: b.decode(errors="replace") if isinstance(b, bytes) else (b or "")
        code, out, err = None, dec(e.stdout), dec(e.stderr) + "\n(did not end in %ds)" % TIMEOUT
    seconds = time.time() - t0
    demo.psql("DROP DATABASE IF EXISTS %s WITH (FORCE)" % db)
    shown = ""
    if os.path.exists(texts):
        with open(texts, encoding="utf-8") as f:
            shown = f.read()
    files = {}
    for f in sorted(os.listdir(pesos)):
        if not f.endswith(".EXP"):
            with open(os.path.join(pesos, f), "rb") as fh:
                files[os.path.join(pesos, f)] = fh.read()
    return dict(code=code, out=out, err=err, shown=shown, shot=shot if os.path.exists(shot) else None,
                files=files, seconds=seconds)


def run_script(demo, n, body):
    run = os.path.join(demo.work, "scripts", "%03d" % n)
    os.makedirs(run, mode=0o700)
    # The blocks write their files into the folder they run from.
    for entry in ("build", "tools"):
        os.symlink(os.path.join(demo.clone, entry), os.path.join(run, entry))
    env = dict(demo.env, TMPDIR=demo.tmp)
    for k in ("KALDO_PG_HOST", "KALDO_PG_PORT", "KALDO_PG_ADMIN", "PGPASSFILE"):
        env.pop(k, None)
    t0 = time.time()
    try:
        p = subprocess.run(["bash", "-e", "-c", body], env=env, capture_output=True, text=True, timeout=TIMEOUT,
                           cwd=run)
        code, out, err = p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        code, out, err = None, "", "(did not end in %ds)" % TIMEOUT
    files = {f: os.path.getsize(os.path.join(run, f)) for f in os.listdir(run) if f not in ("build", "tools")}
    return dict(code=code, out=out, err=err, files=files, seconds=time.time() - t0)


def main():
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    commands, scripts = readme_commands(readme)
    failures = []
    claims = readme_claims.CLAIMS
    blocks = readme_claims.SCRIPTS
    text = folded(readme)

    # Every README command has its claim, every claim its README command and words.
    seen = set()
    for line, c in commands:
        if c not in claims:
            failures.append("README.md:%d: `%s` has no claim in readme_claims.py (the test cannot run it)" % (line, c))
        seen.add(c)
    for c, claim in claims.items():
        if c not in seen:
            failures.append("claim `%s`: the README no longer has this command" % c)
        for w in claim.get("readme", []):
            if folded(w) not in text:
                failures.append("claim `%s`: the README no longer says \"%s\"" % (c, w))
    # Every screen the host opens has a README command that opens it.
    for name in host_screens():
        if not any(re.search(r"--tela %s(:|\s|$)" % re.escape(name), c) for _, c in commands):
            failures.append("kaldo-host opens `--tela %s`, but no README command does" % name)
    script_lines = {}
    # The blocks run as in one shell: each after the variable lines of those before it.
    prelude = ""
    for line, body in scripts:
        key = next((k for k, b in blocks.items() if b["marker"] in body), None)
        if key is None:
            failures.append("README.md:%d: a block that runs build/bin has no claim in readme_claims.py" % line)
            key = "block at README.md:%d" % line
        script_lines[key] = (line, prelude + body)
        prelude += "".join(l + "\n" for l in body.splitlines()
                           if re.match(r'^(\w+=\S*(\s+#.*)?|eval "\$\(.*)$', l) and l.count('"') % 2 == 0)
    for k in blocks:
        if k not in script_lines:
            failures.append("script claim %s: the README no longer has its block" % k)

    os.makedirs(SHOTS, exist_ok=True)
    for f in os.listdir(SHOTS):
        os.remove(os.path.join(SHOTS, f))
    demo = Demo()
    results = {}
    line_of = {}
    for line, c in commands:
        line_of.setdefault(c, line)
    stops = [c for c in line_of if c.split()[1:2] == ["stop"]]
    hosts = [c for c in line_of if c not in stops and (ONLY is None or ONLY in c)]
    try:
        jobs = max(2, min(8, (os.cpu_count() or 2) // 2))
        t0 = time.time()
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            futures = {pool.submit(run_host, demo, i, c): c for i, c in enumerate(hosts)}
            for fut in concurrent.futures.as_completed(futures):
                results[futures[fut]] = fut.result()
        for i, (k, (line, body)) in enumerate(sorted(script_lines.items(), key=lambda kv: kv[1][0])):
            if ONLY is None or ONLY in k:
                results[k] = run_script(demo, i, body)
        print("readme: %d commands and %d blocks in %.0fs" % (len(hosts), len(script_lines), time.time() - t0),
              flush=True)
    finally:
        # `tools/run stop` (and the fresh start after it) end the demo, last.
        for c in stops:
            if ONLY is not None and ONLY not in c:
                continue
            p = subprocess.run(["bash", "-c", c], env=demo.env, capture_output=True, text=True, cwd=demo.clone,
                               timeout=TIMEOUT)
            results[c] = dict(code=p.returncode, out=p.stdout, err=p.stderr, shown="", shot=None, files={},
                              seconds=0)
        demo.stop()

    table = []
    for c, r in results.items():
        claim = claims.get(c) or blocks.get(c)
        where = "README.md:%d" % (line_of[c] if c in line_of else script_lines[c][0])
        problems = readme_claims.check(c, claim, r) if claim else ["no claim"]
        with open(os.path.join(SHOTS, picture_name(c)[:-4] + ".log"), "w", encoding="utf-8") as f:
            f.write("$ %s\nexit %s\n--- stdout\n%s\n--- stderr\n%s\n--- window\n%s\n--- files\n%s\n" % (
                c, r["code"], r["out"], r["err"], r.get("shown", ""),
                "\n".join("%s %s" % (k, len(v) if isinstance(v, bytes) else v) for k, v in r["files"].items())))
        for p in problems:
            failures.append("%s: `%s`: %s\n    exit %s; stdout: %s\n    stderr: %s" % (
                where, c, p, r["code"], r["out"].strip()[-600:], r["err"].strip()[-900:]))
        table.append("%-4s %-40s %6.1fs  %s" % (r["code"], os.path.basename(r.get("shot") or "") or "-",
                                                r["seconds"], c))
    with open(os.path.join(SHOTS, "commands.txt"), "w", encoding="utf-8") as f:
        f.write("exit picture                                    time    command\n" + "\n".join(sorted(table)) + "\n")
    shutil.rmtree(demo.work, ignore_errors=True)
    for f in failures:
        print("FAIL " + f)
    print("readme: %d commands checked, %d failures (table: %s)" % (len(results), len(failures),
                                                                    os.path.join(SHOTS, "commands.txt")))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
