// The traceability service's outside library, faked for tests and the demo.
// Each call of envioXML appends a record (address, document, user, password,
// as given: Windows-1252 bytes) to the file KALDO_SAFETRACE_LOG names, and
// answers the scripted text of its order from KALDO_SAFETRACE_RESPOSTAS
// (answers separated by "|"; past the last one, and without a script, "OK").
// The library is loaded for each call, so the order is the count of records
// already in the file. Built a second time without the entry point.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr char kCampo = '\x1f';    // between the fields of a call
constexpr char kChamada = '\x1e';  // after each call

std::string resposta;

[[maybe_unused]] int ChamadasAnteriores(const char* log) {
    int n = 0;
    if (FILE* f = std::fopen(log, "rb")) {
        for (int c; (c = std::fgetc(f)) != EOF;)
            if (c == kChamada) ++n;
        std::fclose(f);
    }
    return n;
}

} // namespace

#ifndef KALDO_SAFETRACE_SEM_ENTRADA
extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml,
                                                                        const char* usuario, const char* senha) {
    int ordem = 0;
    if (const char* log = std::getenv("KALDO_SAFETRACE_LOG")) {
        ordem = ChamadasAnteriores(log);
        if (FILE* f = std::fopen(log, "ab")) {
            for (const char* campo : {url, xml, usuario, senha}) {
                std::fputs(campo ? campo : "", f);
                std::fputc(kCampo, f);
            }
            std::fputc(kChamada, f);
            std::fclose(f);
        }
    }
    resposta = "OK";
    if (const char* roteiro = std::getenv("KALDO_SAFETRACE_RESPOSTAS")) {
        const std::string r(roteiro);
        size_t inicio = 0;
        for (int i = 0; i < ordem && inicio != std::string::npos; ++i) {
            const size_t p = r.find('|', inicio);
            inicio = p == std::string::npos ? p : p + 1;
        }
        if (inicio != std::string::npos) resposta = r.substr(inicio, r.find('|', inicio) - inicio);
    }
    return resposta.c_str();
}
#else
extern "C" __attribute__((visibility("default"))) int outraEntrada() { return 0; }
#endif
