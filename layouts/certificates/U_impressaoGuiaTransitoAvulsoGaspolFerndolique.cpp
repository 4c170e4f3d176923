/*
 * Prints a transit guide by describing its page to the shared compact layout: where the product
 * rows go, how many fit, and which function writes the page-end block. That block, ImprimeTotais,
 * draws on the report's current row, the screen's typed fields and the totals kept on the screen,
 * so those totals must be up to date when it is called.
 */
#include "layouts/certificates/U_impressaoGuiaTransitoAvulsoGaspolFerndolique.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "layouts/certificates/U_Certificado_Compacto.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

namespace {

// The page-end block of this layout; the company's town and name are those of
// the invoice.
void ImprimeTotais(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F) {
    TRDprint* rd = F.RDprint1;
    auto campo = [&F](const char* n) { return F.Q_Relatorio->FieldByName(QString::fromLatin1(n))->AsString(); };
    const bool D = F.ImprimeDadosEmpresa(), ID = F.ImprimeDiversos;
    TNotaAvulsaAtual nota;
    F.NotaAtual(nota);
    // The clock is read once, so the day, month and year printed at the foot belong to one date
    // even around midnight.
    const TDateTime hoje = Now();
    int ano, mes, dia;
    DecodeDate(hoje, ano, mes, dia);
    auto imp = [rd](int l, int c, const QString& t, TFonte f = comp17) { rd->ImpF(l, c, t, f); };
    imp(24, 20, campo("NOTAS"));
    imp(24, 50, F.edSerie->Text());
    // The weight is padded to 15 characters from column 68, so its last digit falls in column 82;
    // the quantity below ends in column 100 the same way.
    imp(24, 68, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), F.Total_Peso), 15));
    imp(24, 91, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), F.Total_Quantidade), 10));
    imp(24, 107, F.edGrau1->Text() + QLatin1Char(' ') + F.edGrau2->Text());
    imp(26, 21, campo("PONTO_EMBARQUE"));
    imp(26, 84, campo("REMETENTE"));
    imp(28, 84, campo("EMBARCADOR").left(35));
    imp(28, 22, campo("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + F.EdtSif->Text());
    if (D) imp(28, 32, nota.Cidade);
    imp(27, 20, QStringLiteral("GASPOL"));
    imp(27, 85, ID ? QStringLiteral("DIVERSOS") : F.Consignatario_Ini);
    if (D) imp(28, 22, nota.NomeEmpresa.left(35));
    if (!D) imp(29, 21, F.edMeioTransporte->Text());
    if (D) imp(29, 21, QStringLiteral("Rodoviário - ") + F.edPlaca->Text());
    imp(29, 82, ID ? QStringLiteral("DIVERSOS") : campo("DESTINO"));
    imp(30, 31, TimeToStr(F.AdrockDateTimeEdit3->Time()));
    imp(30, 82, F.edNumeroLacre->Text());
    // Two digits at least, so one copy prints as 01.
    imp(31, 55, FormatFloat(QStringLiteral("00"), F.edVias->Value()));
    imp(34, 20, AlinhaDireita(campo("CIDADE"), 24) + QLatin1Char(','), normal);
    imp(34, 70, FormatDateTime(QStringLiteral("dd"), hoje), normal);
    imp(34, 90, MesPorExtenso(static_cast<std::uint8_t>(mes)), normal);
    imp(34, 115, FormatDateTime(QStringLiteral("yy"), hoje), normal);
}

} // namespace

void impressaoGuiaTransitoAvulsoGaspolFerndolique(TF_Rel_Nota_Avulsa_Certificado_Inspecao** F) {
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& tela = **F;
    TMembroCompacto m;
    m.Primeira = 11;
    m.Linhas = 12;
    m.Descricao = 2;
    m.Peso = 68;
    m.Quantidade = 92;
    m.Volume = 108;
    m.Regra = 3;
    m.Observacao = 10;
    m.Continua = m.ContinuaRegra = m.ContinuaObservacao1 = m.ContinuaObservacao = 120;
    m.Bloco = [&tela] { ImprimeTotais(tela); };
    ImprimeLeiauteCompacto(tela, m);
}

} // namespace kaldo
