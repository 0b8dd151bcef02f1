// Running a program of the build as a test would by hand: in a folder, with extra
// environment variables, waiting for its end (killed after a delay).
#pragma once

#include <chrono>
#include <csignal>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

struct Fin_Programme {
    bool fini = false; // it ended by itself within the delay
    int code = -1;     // its exit code
};

inline Fin_Programme Lance_Programme(const std::string& programme,
                                     const std::vector<std::string>& arguments,
                                     const std::string& dossier,
                                     const std::map<std::string, std::string>& environnement = {},
                                     std::chrono::milliseconds delai = std::chrono::seconds(60)) {
    // Everything the child needs is built before the fork.
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v) {
        const std::string variable = *v;
        if (!environnement.contains(variable.substr(0, variable.find('='))))
            variables.push_back(variable);
    }
    for (const auto& [nom, valeur] : environnement) variables.push_back(nom + "=" + valeur);
    std::vector<char*> envp, argv{const_cast<char*>(programme.c_str())};
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dossier.c_str()) == 0) ::execve(programme.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    Fin_Programme fin;
    if (pid < 0) return fin;
    const auto limite = std::chrono::steady_clock::now() + delai;
    int etat = 0;
    while (::waitpid(pid, &etat, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > limite) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &etat, 0);
            return fin;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    fin.fini = WIFEXITED(etat);
    fin.code = fin.fini ? WEXITSTATUS(etat) : -1;
    return fin;
}
