#!/usr/bin/env python3
"""Program fuzzer: writes programs from the language's keyword and function
tables with extreme arguments, runs each through the editor stand-in
(qm-editor) with a timeout, and sorts the outcomes.

Every name of the catalogue is the focus of programs in turn (a fixed cycle),
with random companions; each statement is guarded by its own ON_ERROR_GOTO in
most programs, so that an error does not hide the statements after it.

Message, question and input boxes are answered through QUILLMARK_BOX_LOG.
File dialogs and modal forms, INPUT, WAIT and PAUSE, timers and loops without
end may wait by construction: a program holding one of them is marked as
waiting, and its timeout is "own wait", not a hang. EXECUTE, EXECUTE_WAIT and
MAIL_SEND are left out (they would start programs of the host).

Run under Xvfb (scripts/fuzz.sh does it). Replay one program, or shrink one
that fails to the fewest lines that still fail the same way:
  fuzz.py --replay PROGRAM.bas [--build build]
  fuzz.py --minimise PROGRAM.bas [--build build]
"""

import argparse
import collections
import concurrent.futures
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Left out of the generated statements: they act on the host outside the program.
EXCLUS = {"EXECUTE", "EXECUTE_WAIT", "MAIL_SEND"}

# May wait by construction (a user's answer, a dialog, a delay, an event loop).
ATTENTE = {
    "INPUT", "WAIT", "PAUSE", "PLAY_WAIT", "SHOW_MODAL", "FILE_NAME$", "END", "STOP",
    "CHAIN", "MESSAGE_SEND", "SERIAL_READ$", "SERIAL_OPEN",
}

# ---------------------------------------------------------------------------
# Catalogue


class Nom:
    def __init__(self, nom, genre, parametres, source):
        self.nom = nom
        self.genre = genre  # "commande", "fonction", "variable", "operateur", "directive"
        self.parametres = parametres  # list of parameter names, or None for "any number"
        self.source = source


def Parametres_De(syntaxe, nom):
    """The parameter names of one form of a syntax line ("X,Y" of "NAME X,Y")."""
    forme = syntaxe.strip()
    if forme.startswith(nom):
        reste = forme[len(nom):].strip()
    else:
        return None
    if reste.startswith("(") and reste.endswith(")"):
        reste = reste[1:-1]
    if not reste:
        return []
    if "..." in reste:
        return None
    return [p.strip() for p in reste.split(",") if p.strip()]


def Lit_Mots_Cles(chemin):
    """KEYWORDS.txt: records starting with a "0" line then the name; "1" the
    syntax; "D" the English type, parameter count and group."""
    noms = {}
    with open(chemin, encoding="cp1252", errors="replace") as f:
        lignes = [l.rstrip("\r\n") for l in f]
    i = 0
    courant = None
    while i < len(lignes) - 1:
        marque, valeur = lignes[i], lignes[i + 1]
        if marque == "0":
            courant = {"nom": valeur.strip()}
            noms[courant["nom"]] = courant
            i += 2
            continue
        if courant is not None and marque == "1" and "syntaxe" not in courant:
            courant["syntaxe"] = valeur
        if courant is not None and marque == "D" and "type" not in courant:
            courant["type"] = valeur.replace("Type:", "").strip()
        i += 1
    catalogue = {}
    genres = {"Command": "commande", "Function": "fonction", "System Variable": "variable",
              "Operator": "operateur", "Directive": "directive"}
    for nom, r in noms.items():
        genre = genres.get(r.get("type", ""), "commande")
        formes = [f for f in re.split(r" / | - ", r.get("syntaxe", nom))]
        parametres = None
        for forme in formes:
            p = Parametres_De(forme, nom)
            if p is not None:
                parametres = p
                break
        catalogue[nom] = Nom(nom, genre, parametres, "KEYWORDS.txt")
        # A function with a command form ("HEIGHT(N) / HEIGHT N,V") is both.
        if genre == "fonction" and any(not f.strip().startswith(nom + "(") and f.strip() != nom
                                       for f in formes):
            catalogue[nom].aussi_commande = True
    return catalogue


ARITE_FORME = {"Seul": 0, "Deux": 2, "Trois": 3, "Quatre": 4, "Cinq": 5}


def Lit_Tables(racine, catalogue):
    """Names of the executor's keyword rows and of the evaluator's function
    tables that the reference does not list."""
    for dossier, _, fichiers in os.walk(os.path.join(racine, "executor")):
        for fichier in fichiers:
            if not fichier.endswith("_keywords.cpp"):
                continue
            texte = open(os.path.join(dossier, fichier), encoding="cp1252").read()
            for nom, forme in re.findall(r'\{"([A-Z0-9_$#\']+)", Forme::(\w+)', texte):
                if nom in catalogue:
                    continue
                arite = ARITE_FORME.get(forme, 1 if forme.startswith("Reste") else None)
                parametres = None if arite is None else ["X"] * arite
                catalogue[nom] = Nom(nom, "commande", parametres, fichier)
    fonctions = set()
    for fichier in os.listdir(os.path.join(racine, "evaluator")):
        if not fichier.endswith(".cpp"):
            continue
        texte = open(os.path.join(racine, "evaluator", fichier), encoding="cp1252").read()
        for bloc in re.findall(r"Fonction_Integree \w+\[\] = \{(.*?)\};", texte, re.S):
            fonctions.update(re.findall(r'\{"([A-Z0-9_$]+)"', bloc))
    noms_cpp = os.path.join(racine, "kernel", "function_names.cpp")
    if os.path.exists(noms_cpp):
        texte = open(noms_cpp, encoding="cp1252").read()
        for bloc in re.findall(r"Noms_Fonctions_\w+\[\d*\] = \{(.*?)\};", texte, re.S):
            fonctions.update(re.findall(r'"([A-Z0-9_$]+)"', bloc))
    for nom in sorted(fonctions):
        if nom not in catalogue:
            catalogue[nom] = Nom(nom, "fonction", None, "evaluator")
    for nom in EXCLUS:
        catalogue.pop(nom, None)
    return catalogue


# ---------------------------------------------------------------------------
# Generation

NOMBRES = ["0", "-1", "1", "2", "255", "256", "65535", "2147483647", "-2147483648",
           "2147483648", "4294967296", "1e308", "-1e308", "1e-308", "1E309", "0.5", "-0.5",
           "9.99999999999999E+307", "1/0", "0/0", "SQR(-1)", "LOG(0)", "POWER(10,400)",
           "-2147483647-1", "123456789012345678901234567890",
           "T%(-1)", "T%(10)", "T%(2147483647)", "R(1e308)", "R(0.5)", "A$(1)"]
CREATIONS = ["FORM", "EDIT", "MEMO", "LIST", "COMBO", "GRID", "PICTURE", "IMAGE", "BUTTON",
             "CHECK", "OPTION", "PANEL", "SCENE2D", "SCENE3D", "SPIN", "TRACK_BAR",
             "SCROLL_BAR", "PROGRESS_BAR", "DLIST", "LIST_VIEW", "CONTAINER", "TAB",
             "MEMO_RICH", "SYNEDIT", "ALPHA", "CHART", "SHAPE", "MAIN_MENU", "SUB_MENU",
             "OPEN_DIALOG", "SAVE_DIALOG", "TIMER", "LED1", "DIGIT1", "SWITCH1", "HVIEWER"]


class Generateur:
    def __init__(self, catalogue, graine):
        self.catalogue = catalogue
        self.hasard = random.Random(graine)
        self.fonctions = [n for n in catalogue.values() if n.genre == "fonction"]
        self.variables = [n for n in catalogue.values() if n.genre == "variable"]
        self.objets = []

    # Values --------------------------------------------------------------
    def Texte_Long(self):
        return '"' + "A" * self.hasard.choice([255, 256, 1000, 4096, 65536]) + '"'

    def Texte(self):
        h = self.hasard
        return h.choice(['""', '"A"', '" "', '"x.txt"', '"\xe9\xff\x80"', '"0"', '"-1"',
                         '"1e308"', '"*.*"', '"|"', '"A,B"', '"(("', self.Texte_Long(),
                         'STRING$(100000,"Z")', 'A$', 'B$', '"' + "\\" * 3 + '"'])

    def Objet(self):
        h = self.hasard
        if self.objets and h.random() < 0.6:
            return str(h.choice(self.objets))
        return h.choice(["0", "-1", "99", "2147483647", "1e308", "0.5"])

    def Nombre(self):
        return self.hasard.choice(NOMBRES + ["A", "I", "Z9"])

    def Valeur(self, parametre, profondeur=0):
        """A value for a parameter named as in the reference: text for a name
        with $ or named T or F, an object number for N or M, else a number;
        sometimes the wrong type, a deep nesting or a function call."""
        h = self.hasard
        r = h.random()
        if r < 0.08:
            return self.Texte() if not parametre.endswith("$") else self.Nombre()  # wrong type
        if r < 0.12:
            d = h.choice([20, 100, 1000, 5000])
            return "(" * d + self.Nombre() + ")" * d
        if r < 0.22 and profondeur < 3:
            return self.Appel(profondeur + 1)
        if parametre.endswith("$") or parametre in ("T", "F", "S", "D", "C$", "P$"):
            return self.Texte()
        if parametre in ("N", "M", "N1", "N2"):
            return self.Objet()
        return self.Nombre()

    def Arguments(self, parametres, profondeur=0):
        h = self.hasard
        if parametres is None:
            parametres = ["X"] * h.randint(0, 4)
        valeurs = [self.Valeur(p, profondeur) for p in parametres]
        r = h.random()
        if r < 0.08 and valeurs:
            valeurs.pop()  # one missing
        elif r < 0.14:
            valeurs.append(self.Nombre())  # one too many
        elif r < 0.16 and valeurs:
            valeurs[h.randrange(len(valeurs))] = ""  # an empty one
        return ",".join(valeurs)

    def Appel(self, profondeur=0, nom=None):
        """An expression calling a function or reading a system variable."""
        h = self.hasard
        if nom is None:
            nom = h.choice(self.fonctions + self.variables)
        self.utilises.add(nom.nom)
        if nom.nom in ATTENTE:
            self.attend = True
        if nom.genre == "variable":
            return nom.nom
        if nom.genre == "operateur":
            return "%s %s %s" % (self.Nombre(), nom.nom, self.Nombre()) if nom.nom != "NOT" \
                else "NOT(%s)" % self.Nombre()
        return "%s(%s)" % (nom.nom, self.Arguments(nom.parametres, profondeur))

    # Statements ----------------------------------------------------------
    def Boucle(self, texte):
        """A loop that may never end."""
        self.attend = True
        return texte

    def Structure(self, nom):
        """The structures and directives, well formed or not: each model is a
        text or a function making one (so that only the chosen one draws values)."""
        h = self.hasard
        n = nom.nom
        borne = h.choice(["3", "0", "-1", "1e308", "2147483647"])
        if borne in ("1e308", "2147483647") and n in ("FOR", "TO", "STEP", "WHILE", "REPEAT"):
            self.attend = True  # a loop of that many turns runs past any timeout
        v = h.randrange(1000)
        modeles = {
            "FOR": ["FOR I = 1 TO %s\nA = A + 1\nNEXT I" % borne, "FOR I = 1 TO\nNEXT I",
                    lambda: self.Boucle("FOR I = %s TO 1 STEP 0\nNEXT I" % self.Nombre()),
                    "NEXT I", "FOR A$ = 1 TO 2\nNEXT A$", "FOR T%(20) = 1 TO 2\nNEXT T%(20)"],
            "NEXT": ["NEXT", "NEXT Z9"],
            # Extreme bounds and steps: as many turns as the range holds.
            "TO": [lambda: self.Boucle("FOR I = %s TO %s\nNEXT I" % (self.Nombre(), borne))],
            "STEP": [lambda: self.Boucle("FOR I = 1 TO %s STEP %s\nNEXT I" % (borne,
                                                                              self.Nombre()))],
            "WHILE": ["I = 0\nWHILE I < %s\nI = I + 1\nEND_WHILE" % borne, "WHILE\nEND_WHILE"],
            "REPEAT": ["I = 0\nREPEAT\nI = I + 1\nUNTIL I > %s" % borne, "REPEAT"],
            "IF": [lambda: "IF %s THEN A = 1" % self.Nombre(), "IF\nEND_IF", "IF A THEN",
                   lambda: "IF %s\nA = 1\nELSE\nA = 2\nEND_IF" % self.Valeur("C")],
            "SELECT": [lambda: "SELECT %s\nCASE 1\nA = 1\nCASE %s\nA = 2\nEND_SELECT"
                       % (self.Valeur("E"), self.Nombre()), "SELECT", "SELECT A\nCASE"],
            "DIM": [lambda: "DIM V%d(%s)" % (v, self.Nombre()), "DIM A", "DIM", "DIM 1",
                    lambda: "DIM V%d$(%s,%s)" % (v, self.Nombre(), self.Nombre()),
                    lambda: "DIM V%d%%(%s,%s,%s)" % (v, self.Nombre(), self.Nombre(),
                                                    self.Nombre())],
            "DIM_LOCAL": ["DIM_LOCAL Q", lambda: "DIM_LOCAL Q(%s)" % self.Nombre()],
            "FREE": ["FREE A", "FREE Z9", "FREE T%", "FREE"],
            "LABEL": ["LABEL", "LABEL L%d" % v, lambda: "A = LABEL(%s)" % self.Texte()],
            "GOTO": ["GOTO Z9", "GOTO"],
            "GOSUB": ["GOSUB Z9", "GOSUB"],
            "RETURN": ["RETURN"],
            "DATA": [lambda: "DATA 1,%s,%s\nREAD A\nREAD A$\nREAD B" % (self.Nombre(),
                                                                       self.Texte())],
            "READ": ["READ A", "READ A$", "READ"],
            "RESTORE": ["RESTORE"],
            "REM": [lambda: "REM " + "x" * h.choice([0, 1, 5000])],
            "#INCLUDE": ['#INCLUDE "nothere.bas"', "#INCLUDE"],
            "SUB": [lambda: "SUB P%d(X)\nA = X\nEND_SUB\nP%d(%s)" % (v, v, self.Arguments(["X"])),
                    "SUB P%d(X)\nP%d(X)\nEND_SUB\nP%d(1)" % (v, v, v)],
            "FNC": [lambda: "FNC F%d(X)\nRESULT X\nEND_FNC\nA = F%d(%s)" % (v, v,
                                                                         self.Arguments(["X"])),
                    "FNC F%d(X)\nRESULT F%d(X)\nEND_FNC\nA = F%d(1)" % (v, v, v)],
            "INPUT": ["INPUT A"],
            "PRINT": [lambda: "PRINT %s;%s" % (self.Valeur("E"), self.Valeur("T$")), "PRINT",
                      "PRINT ;;;"],
            "ON_ERROR_GOTO": ["ON_ERROR_GOTO Z9", "ON_ERROR_GOTO"],
            "THEN": ["A = 1 THEN"],
        }
        for seul in ("END_SUB", "END_FNC", "RESULT", "EXIT_FOR", "EXIT_WHILE", "EXIT_REPEAT",
                     "EXIT_SUB", "EXIT_FNC", "END_IF", "END_SELECT", "END_WHILE", "UNTIL",
                     "CASE", "ELSE", "OFF_ERROR_GOTO", "END"):
            modeles.setdefault(seul, [seul])
        if n not in modeles:
            return None
        m = h.choice(modeles[n])
        return m() if callable(m) else m

    def Instruction(self, nom):
        """One statement (maybe a few lines) with NAME at its heart."""
        h = self.hasard
        self.utilises.add(nom.nom)
        if nom.nom in ATTENTE:
            self.attend = True
        s = self.Structure(nom)
        if s is not None:
            return s
        if nom.genre in ("fonction", "variable", "operateur"):
            if getattr(nom, "aussi_commande", False) and h.random() < 0.4:
                return "%s %s" % (nom.nom, self.Arguments(None))
            cible = "A$" if nom.nom.endswith("$") else "A"
            if h.random() < 0.08:
                cible = "A" if cible == "A$" else "A$"  # wrong type
            if h.random() < 0.15:
                return "PRINT " + self.Appel(nom=nom)
            return "%s = %s" % (cible, self.Appel(nom=nom))
        arguments = self.Arguments(nom.parametres)
        return nom.nom + (" " + arguments if arguments else "")

    def Programme(self, focus, garde):
        """Lines of one program: objects, then a statement for each focus name
        and a few random companions, then TERMINATE."""
        h = self.hasard
        self.utilises = set()
        self.attend = False
        self.objets = []
        lignes = ["DIM A, B, I, A$, B$, T%(10), R(5)", 'A$ = "text"']
        for _ in range(h.randint(0, 4)):
            k = h.choice(CREATIONS)
            n = h.randint(1, 12)
            self.objets.append(n)
            lignes.append("%s %d" % (k, n))
            self.utilises.add(k)
            if k in ATTENTE:
                self.attend = True
        if h.random() < 0.3:
            # A scene with an object of its own: sprites and 3D objects take numbers too.
            scene, objet = h.choice([("SCENE2D", "SPRITE %d"), ("SCENE3D", "3D_CUBE %d,1"),
                                     ("SCENE3D", "3D_TEXT %d,\"A\""), ("SCENE3D", "3D_MESH %d")])
            n, m = h.randint(1, 12), h.randint(1, 12)
            lignes += ["%s %d" % (scene, n), objet % m]
            self.objets += [n, m]
            self.utilises |= {scene, objet.split()[0]}
        noms = list(focus) + [h.choice(list(self.catalogue.values()))
                              for _ in range(h.randint(0, 3))]
        h.shuffle(noms)
        # Each statement with the names it draws on, to count only the ones that ran.
        instructions = []
        self.par_ligne = [(1, set(self.utilises))]  # the objects: line 1 on
        for n in noms:
            avant = set(self.utilises)
            self.utilises = set()
            s = self.Instruction(n)
            instructions.append((s, self.utilises))
            self.utilises = avant | self.utilises
        if garde:
            lignes.insert(1, "LABEL " + ", ".join("E%d" % i for i in range(len(instructions))))
        for i, (s, utilises) in enumerate(instructions):
            if garde:
                lignes.append("ON_ERROR_GOTO E%d" % i)
            self.par_ligne.append((sum(l.count("\n") + 1 for l in lignes) + 1, utilises))
            lignes.append(s)
            if garde:
                lignes.append("E%d:" % i)
        lignes.append("TERMINATE")
        return "\r\n".join("\r\n".join(l.split("\n")) for l in lignes) + "\r\n"


# ---------------------------------------------------------------------------
# Running and sorting

SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|"
                       r"UndefinedBehaviorSanitizer|ThreadSanitizer")
RAPPORT = re.compile(r"^-?\d+/\(\d+\)")


def Execute(editeur, programme, dossier, delai, env):
    """Runs one program; returns (code, stdout, stderr)."""
    chemin = os.path.join(dossier, "program.bas")
    with open(chemin, "wb") as f:
        f.write(programme.encode("cp1252", errors="replace"))
    # In a session of its own, so that a stuck editor goes with its interpreter.
    p = subprocess.Popen([editeur, "--timeout", str(delai), chemin], cwd=dossier, env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         start_new_session=True)
    try:
        out, err = p.communicate(timeout=delai + 30)
        code = p.returncode
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        out, err = p.communicate()
        err += b"\nqm-editor itself did not end\n"
        code = -9999
    return code, out.decode("utf-8", "replace"), err.decode("utf-8", "replace")


def Classe(code, sortie, erreurs, attend):
    if SANITIZER.search(erreurs):
        return "sanitizer"
    if code == -9999:
        return "hang"
    if code == 124:
        return "own-wait" if attend else "hang"
    if code >= 128 or code < 0:
        return "crash"
    if "qm-editor:" in erreurs:
        return "harness"
    if any(RAPPORT.match(l) for l in sortie.splitlines()):
        return "error-report"
    return "normal-end"


ECHECS = ("crash", "sanitizer", "hang", "harness")


def Executes(generateur, classe, sortie):
    """The names of the statements that ran: all of them, but for a program
    stopped by an error report, those up to the reported line."""
    derniere = None
    if classe == "error-report":
        for l in sortie.splitlines():
            m = RAPPORT.match(l)
            if m:
                derniere = int(l.split("/")[0])
                break
    noms = set()
    for ligne, utilises in generateur.par_ligne:
        if derniere is None or derniere < 0 or ligne <= derniere:
            noms |= utilises
    return noms


def Environnement(dossier_runtime):
    env = dict(os.environ)
    env["QUILLMARK_RUNTIME_DIR"] = dossier_runtime
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=0:allocator_may_return_null=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    return env


class Travailleur:
    """One worker's folders: its own socket folder (the editor's socket name is
    fixed, so parallel editors need separate folders) and a scratch folder the
    program runs in."""

    def __init__(self, base, i):
        self.runtime = os.path.join(base, "rt%d" % i)
        os.makedirs(self.runtime, mode=0o700)
        os.chmod(self.runtime, 0o700)
        self.travail = os.path.join(base, "w%d" % i)
        self.env = Environnement(self.runtime)

    def Lance(self, editeur, programme, delai):
        shutil.rmtree(self.travail, ignore_errors=True)
        os.makedirs(self.travail)
        self.env["QUILLMARK_BOX_LOG"] = os.path.join(self.travail, "boxes.log")
        return Execute(editeur, programme, self.travail, delai, self.env)


def Fuzz(arguments):
    catalogue = Lit_Tables(RACINE, Lit_Mots_Cles(os.path.join(RACINE, "resources",
                                                              "KEYWORDS.txt")))
    editeur = os.path.join(arguments.build, "bin", "qm-editor")
    if not os.access(editeur, os.X_OK):
        sys.exit("fuzz: no %s" % editeur)
    sortie = arguments.out or os.path.join(arguments.build, "fuzz-out")
    shutil.rmtree(sortie, ignore_errors=True)
    os.makedirs(sortie)
    graine = arguments.seed if arguments.seed is not None else int(time.time())
    cycle = sorted(catalogue)
    random.Random(graine).shuffle(cycle)
    base = tempfile.mkdtemp(prefix="qm-fuzz-")
    travailleurs = [Travailleur(base, i) for i in range(arguments.jobs)]
    libres = list(travailleurs)
    verrou = threading.Lock()
    classes = collections.Counter()
    couverture = collections.Counter({n: 0 for n in catalogue})
    echecs = []
    numero = [0]
    position = [0]
    fin = time.monotonic() + arguments.minutes * 60

    def Suivant():
        with verrou:
            k = numero[0]
            numero[0] += 1
            focus = [catalogue[cycle[(position[0] + j) % len(cycle)]]
                     for j in range(arguments.per_program)]
            position[0] += arguments.per_program
            travailleur = libres.pop()
        generateur = Generateur(catalogue, "%d-%d" % (graine, k))
        garde = generateur.hasard.random() < 0.8
        programme = generateur.Programme(focus, garde)
        return k, generateur, programme, travailleur

    def Un():
        k, generateur, programme, travailleur = Suivant()
        try:
            code, out, err = travailleur.Lance(editeur, programme, arguments.timeout)
            classe = Classe(code, out, err, generateur.attend)
            if classe in ("hang", "harness"):
                # Once more with a longer delay: a loaded machine is not a hang.
                code, out, err = travailleur.Lance(editeur, programme, arguments.timeout * 3)
                classe = Classe(code, out, err, generateur.attend)
                if classe not in ECHECS:
                    classe = "slow"
        finally:
            with verrou:
                libres.append(travailleur)
        with verrou:
            classes[classe] += 1
            for n in Executes(generateur, classe, out):
                couverture[n] += 1
            if classe in ECHECS:
                nom = os.path.join(sortie, "%s-%05d" % (classe, k))
                with open(nom + ".bas", "wb") as f:
                    f.write(programme.encode("cp1252", errors="replace"))
                with open(nom + ".txt", "w") as f:
                    f.write("exit code: %d\n--- stdout\n%s\n--- stderr\n%s\n" % (code, out, err))
                echecs.append((classe, nom + ".bas", code, err))
                print("fuzz: %s (code %d): %s.bas" % (classe, code, nom), flush=True)

    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        en_cours = set()
        while time.monotonic() < fin:
            while len(en_cours) < arguments.jobs and time.monotonic() < fin:
                en_cours.add(pool.submit(Un))
            faits, en_cours = concurrent.futures.wait(
                en_cours, timeout=1, return_when=concurrent.futures.FIRST_COMPLETED)
            for f in faits:
                f.result()
        for f in concurrent.futures.as_completed(en_cours):
            f.result()
    shutil.rmtree(base, ignore_errors=True)

    total = sum(classes.values())
    lignes = ["programs run: %d (seed %d, %d names, %d focus names a program)"
              % (total, graine, len(catalogue), arguments.per_program), "outcomes:"]
    for c in ("normal-end", "error-report", "own-wait", "slow", "harness", "hang", "crash",
              "sanitizer"):
        lignes.append("  %-13s %d" % (c, classes[c]))
    jamais = sorted(n for n, v in couverture.items() if v == 0)
    valeurs = sorted(couverture.values())
    lignes.append("names exercised: %d of %d; programs a name: min %d, median %d, max %d"
                  % (len(catalogue) - len(jamais), len(catalogue), valeurs[0],
                     valeurs[len(valeurs) // 2], valeurs[-1]))
    if jamais:
        lignes.append("never exercised: " + " ".join(jamais))
    lignes.append("programs exercising each name:")
    cellules = ["%s=%d" % (n, couverture[n]) for n in sorted(couverture)]
    ligne = " "
    for c in cellules:
        if len(ligne) + len(c) > 100:
            lignes.append(ligne)
            ligne = " "
        ligne += " " + c
    lignes.append(ligne)
    for classe, chemin, code, err in echecs:
        premiere = next((l for l in err.splitlines() if l.startswith("SUMMARY:")),
                        next((l for l in err.splitlines() if SANITIZER.search(l)), ""))
        lignes.append("%s: %s (code %d) %s" % (classe, chemin, code, premiere.strip()))
    rapport = "\n".join(lignes)
    print(rapport)
    with open(os.path.join(sortie, "summary.txt"), "w") as f:
        f.write(rapport + "\n")
    return 1 if echecs else 0


def Rejoue(arguments):
    editeur = os.path.join(arguments.build, "bin", "qm-editor")
    base = tempfile.mkdtemp(prefix="qm-fuzz-")
    travailleur = Travailleur(base, 0)
    programme = open(arguments.replay, "rb").read().decode("cp1252")
    code, out, err = travailleur.Lance(editeur, programme, arguments.timeout)
    shutil.rmtree(base, ignore_errors=True)
    print("exit code: %d\n--- stdout\n%s--- stderr\n%s" % (code, out, err))
    return 0 if Classe(code, out, err, True) not in ECHECS else 1


def Minimise(arguments):
    """Drops lines of a failing program (halves, then quarters, down to single
    lines) while it still fails the same way; prints the smallest one found.
    A timeout counts as a hang here."""
    editeur = os.path.join(arguments.build, "bin", "qm-editor")
    base = tempfile.mkdtemp(prefix="qm-fuzz-")
    travailleur = Travailleur(base, 0)

    def Classe_De(lignes):
        """The class, with the signal of a crash or the place of a sanitizer report."""
        code, out, err = travailleur.Lance(editeur, "".join(l + "\r\n" for l in lignes),
                                           arguments.timeout)
        classe = Classe(code, out, err, False)
        if classe == "crash":
            return classe, code
        if classe == "sanitizer":
            rapport = [l for l in err.splitlines() if l.startswith("SUMMARY:")] or \
                [l for l in err.splitlines() if SANITIZER.search(l)]
            lieu = re.search(r"[\w/.-]+\.(?:cpp|h|inc):\d+", rapport[0])
            return classe, lieu.group(0) if lieu else rapport[0]
        return classe, None

    lignes = open(arguments.minimise, "rb").read().decode("cp1252").split("\r\n")
    if lignes and lignes[-1] == "":
        lignes.pop()
    cible = Classe_De(lignes)
    if cible[0] not in ECHECS:
        print("fuzz: %s does not fail (%s)" % (arguments.minimise, cible))
        return 1
    # The guards first, all at once: LABEL E0, ..., ON_ERROR_GOTO Ek and Ek: only
    # go together.
    garde = re.compile(r"^(LABEL E\d|ON_ERROR_GOTO E\d|E\d+:$)")
    sans_gardes = [l for l in lignes if not garde.match(l)]
    if sans_gardes != lignes and Classe_De(sans_gardes) == cible:
        lignes = sans_gardes
    morceau = max(1, len(lignes) // 2)
    while morceau >= 1:
        i = 0
        while i < len(lignes):
            essai = lignes[:i] + lignes[i + morceau:]
            # TERMINATE stays: without it the program waits, which is no hang.
            garde_fin = "TERMINATE" not in lignes[i:i + morceau]
            if essai and garde_fin and Classe_De(essai) == cible:
                lignes = essai
            else:
                i += morceau
        morceau //= 2
    shutil.rmtree(base, ignore_errors=True)
    print("%s, %d lines:" % (" ".join(str(c) for c in cible if c is not None), len(lignes)))
    print("\n".join(lignes))
    return 0


def main():
    p = argparse.ArgumentParser(description=__doc__,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--minutes", type=float, default=1)
    p.add_argument("--build", default=os.path.join(RACINE, "build"))
    p.add_argument("--out", help="folder for the failing programs (default BUILD/fuzz-out)")
    p.add_argument("--jobs", type=int, default=max(1, min(4, (os.cpu_count() or 2) // 2)))
    p.add_argument("--timeout", type=float, default=10, help="seconds a program")
    p.add_argument("--per-program", type=int, default=3, help="focus names a program")
    p.add_argument("--seed", type=int)
    p.add_argument("--replay", help="run one program and print what it reports")
    p.add_argument("--minimise", help="shrink a failing program, keeping its failure")
    arguments = p.parse_args()
    arguments.build = os.path.abspath(arguments.build)
    if arguments.minimise:
        sys.exit(Minimise(arguments))
    sys.exit(Rejoue(arguments) if arguments.replay else Fuzz(arguments))


if __name__ == "__main__":
    main()
