// The built-in rule sets, registered in the engine's order.
#include "boleto/TgbRegraBanco.h"

namespace kaldo {

// Declared here and not in a header, since RegistrarBancos is their one caller in this engine. A
// new bank needs a declaration here as well as a call below; a declared function without a
// definition fails at link time.
void RegistrarBanco707();
void RegistrarBanco237();
void RegistrarBanco001();
void RegistrarBanco004();
void RegistrarBanco275();
void RegistrarBanco356();
void RegistrarBanco033();
void RegistrarBanco341();
void RegistrarBanco453();
void RegistrarBanco422();
void RegistrarBanco399();
void RegistrarBanco479();
void RegistrarBanco409();
void RegistrarBanco347();
void RegistrarBanco653();
void RegistrarBanco745();
void RegistrarBanco748();
void RegistrarBanco756();
void RegistrarBanco104();
void RegistrarBanco246();
void RegistrarBanco212();
void RegistrarBanco643();
void RegistrarBanco224();
void RegistrarBanco021();
void RegistrarBanco604();
void RegistrarBanco329();
void RegistrarBanco457();
void RegistrarBanco094();

// Runs once, from inside TabelaBancos. The order of the calls is the order of ClassesRegistradas.
// The functions must add through AdicionarClasseBanco: RegistrarClasseBanco would enter the same
// call_once again and hang.
void RegistrarBancos() {
    RegistrarBanco707();
    RegistrarBanco237();
    RegistrarBanco001();
    RegistrarBanco004();
    RegistrarBanco275();
    RegistrarBanco356();
    RegistrarBanco033();
    RegistrarBanco341();
    RegistrarBanco453();
    RegistrarBanco422();
    RegistrarBanco399();
    RegistrarBanco479();
    RegistrarBanco409();
    RegistrarBanco347();
    RegistrarBanco653();
    RegistrarBanco745();
    RegistrarBanco748();
    RegistrarBanco756();
    RegistrarBanco104();
    RegistrarBanco246();
    RegistrarBanco212();
    RegistrarBanco643();
    RegistrarBanco224();
    RegistrarBanco021();
    RegistrarBanco604();
    RegistrarBanco329();
    RegistrarBanco457();
    RegistrarBanco094();
}

} // namespace kaldo
