/*
 * Loads a library, looks up a function in it and calls it with arguments described at run time.
 * The module from Ouvre goes to Entree, and the address from Entree goes to Appelle. Ferme comes
 * last, since an address found in a module must not be called once the module is unloaded.
 * Failures come back as null or false, and Appelle then leaves `resultat` as it was.
 */
#include "platform/shared_libraries.h"

#include <dlfcn.h>
#include <elf.h>
#include <ffi.h>
#include <link.h>

namespace bibliotheques {

void* Ouvre(std::string_view chemin) {
    const std::string nom(chemin);
    // A zero byte would cut the name short at c_str(), so another file would be sought.
    if (nom.empty() || nom.find('\0') != std::string::npos) return nullptr;
    return dlopen(nom.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void Ferme(void* module) {
    if (module) dlclose(module);
}

void* Entree(void* module, std::string_view nom) {
    if (!module || nom.empty() || nom.find('\0') != std::string_view::npos) return nullptr;
    const std::string texte(nom);
    void* adresse = dlsym(module, texte.c_str());
    if (!adresse) return nullptr;
    // A variable exported under that name is no function: calling it would run
    // its data.
    Dl_info info{};
    void* symbole = nullptr;
    // dladdr1 may name a nearby symbol, so its type counts only when it starts exactly at this
    // address.
    if (dladdr1(adresse, &info, &symbole, RTLD_DL_SYMENT) && symbole && info.dli_saddr == adresse) {
        const unsigned type = ELF64_ST_TYPE(static_cast<const ElfW(Sym)*>(symbole)->st_info);
        if (type == STT_OBJECT || type == STT_TLS || type == STT_COMMON) return nullptr;
    }
    return adresse;
}

bool Appelle(void* entree, std::span<const Argument> arguments, int32_t& resultat) {
    if (!entree || arguments.size() > Arguments_Maximum) return false;
    ffi_type* types[Arguments_Maximum];
    void* valeurs[Arguments_Maximum];
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Argument& a = arguments[i];
        switch (a.genre) {
        case Argument::Genre::Entier:
            types[i] = &ffi_type_sint32;
            valeurs[i] = const_cast<int32_t*>(&a.entier);
            break;
        case Argument::Genre::Reel:
            types[i] = &ffi_type_double;
            valeurs[i] = const_cast<double*>(&a.reel);
            break;
        case Argument::Genre::Texte:
            types[i] = &ffi_type_pointer;
            // libffi wants the address of each value: here that of the pointer, not of the
            // characters.
            valeurs[i] = const_cast<const char**>(&a.texte);
            break;
        }
    }
    ffi_cif cif;
    if (ffi_prep_cif(&cif, FFI_DEFAULT_ABI, unsigned(arguments.size()), &ffi_type_sint32, types) !=
        FFI_OK)
        return false;
    // A result narrower than a register comes back widened to ffi_arg.
    ffi_arg retour = 0;
    ffi_call(&cif, FFI_FN(entree), &retour, valeurs);
    // The low 32 bits carry the result: 0xFFFFFFFF gives -1.
    resultat = int32_t(uint32_t(retour));
    return true;
}

} // namespace bibliotheques
