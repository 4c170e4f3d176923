// U_KALDO: the library's shared routine unit. Callers include this header;
// the unit's routines live in the smaller headers below, one per family.
#pragma once

#include "core/U_KALDO_Arquivos.h"
#include "core/U_KALDO_Auditoria.h"
#include "core/U_KALDO_Cifra.h"
#include "core/U_KALDO_Controles.h"
#include "core/U_KALDO_Consultas.h"
#include "core/U_KALDO_Formatos.h"
#include "core/U_KALDO_Regras.h"
#include "core/U_KALDO_SQL.h"
#include "core/U_KALDO_Texto.h"
