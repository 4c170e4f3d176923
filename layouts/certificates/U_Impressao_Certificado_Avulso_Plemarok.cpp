/*
 * Prints the rows of Q_Relatorio, a separator and up to three pieces of the memo, with its own
 * page loop. Rows and remarks share one line counter and one full-page test, so either can cause a
 * break. Each page ends with ImprimeBloco, which writes at fixed lines below the area and reads
 * the form and the current row of the query.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Plemarok.h"

#include "core/Rotinas.h"
#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"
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

constexpr int kPrimeira = 12, kLinhas = 10, kLargura = 86;

// Cuts characters up to 0x20 from both ends. Unlike QString::trimmed it leaves a no-break space
// alone; a text of blanks gives an empty string.
QString Apara(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i).unicode() <= 0x20) ++i;
    while (j > i && s.at(j - 1).unicode() <= 0x20) --j;
    return s.mid(i, j - i);
}

void ImprimeBloco(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F) {
    TRDprint* rd = F.RDprint1;
    // Reads the query's current row, so where the cursor stands at the call decides what is
    // printed.
    auto campo = [&F](const char* n) { return F.Q_Relatorio->FieldByName(QString::fromLatin1(n))->AsString(); };
    const bool ID = F.ImprimeDiversos;
    // Day and year are taken from one reading of the clock.
    const TDateTime hoje = Now();
    rd->Imp(24, 12, campo("NOTAS"));
    rd->Imp(24, 45, F.edSerie->Text());
    rd->Imp(24, 75, TemperaturaRodape(F));
    rd->Imp(26, 18, campo("REMETENTE"));
    rd->Imp(26, 56, ID ? QStringLiteral("DIVERSOS") : campo("CONSIGNATARIO"));
    rd->Imp(27, 17, QStringLiteral("PLEMAROK - SIF ") + campo("SIF"));
    rd->Imp(28, 23, QStringLiteral("PLEMAROK"));
    rd->Imp(28, 56, campo("REMETENTE"));
    rd->Imp(29, 18, F.edPlaca->Text());
    rd->Imp(29, 53, ID ? QStringLiteral("DIVERSOS") : campo("DESTINO"));
    rd->Imp(30, 24, HoraLacreRodape(F));
    rd->Imp(31, 13, F.edNumeroLacre->Text());
    rd->Imp(32, 55, F.edVias->Text());
    // At about 17 characters an inch, 21 characters take some 13 of the 10 cpi columns and end
    // well before the day at column 66.
    rd->ImpF(34, 47, campo("PONTO_EMBARQUE").left(21), comp17);
    rd->Imp(34, 66, FormatDateTime(QStringLiteral("dd"), hoje));
    rd->Imp(34, 71, MesRodape());
    rd->Imp(34, 89, FormatDateTime(QStringLiteral("yy"), hoje));
}

} // namespace

void Impressao_Certificado_Avulso_Plemarok(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Fp) {
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& F = **Fp;
    TRDprint* rd = F.RDprint1;
    TQuery* q = F.Q_Relatorio;
    // Set after the screen opened the job; the screen's reset at each click
    // keeps this page from reaching its next print.
    rd->SetTamanhoQteLinhas(44);
    rd->SetTamanhoQteColunas(94);
    rd->SetFonteTamanhoPadrao(S10cpp);
    int linha = kPrimeira;
    auto cheia = [&] { return linha - kPrimeira == kLinhas; };
    auto fechaPagina = [&] {
        ImprimeBloco(F);
        linha = kPrimeira;
        rd->Imp(22, 4, QStringLiteral("CONTINUA..."));
        rd->Novapagina();
    };

    q->First();
    // Set from the first row before VerificaDiversos is first called in the loop.
    F.Consignatario_Ini = q->FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
    F.Destino_Ini = q->FieldByName(QStringLiteral("DESTINO"))->AsString();
    while (!q->Eof()) {
        if (cheia()) fechaPagina();
        rd->ImpF(linha, 4, q->FieldByName(QStringLiteral("DESCRICAO"))->AsString().left(50), comp17);
        rd->Imp(linha, 55, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), q->FieldByName(QStringLiteral("PESO"))->AsFloat()), 10));
        rd->Imp(linha, 66, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), q->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat()), 7));
        rd->Imp(linha, 78, q->FieldByName(QStringLiteral("NATUREZA_VOLUME"))->AsString());
        q->Next();
        ++linha;
        F.VerificaDiversos();
    }

    // A full page with no remarks needs no separator. With remarks a new page is opened, and there
    // the separator is left out because nothing stands above it.
    if (F.Memo1->Lines()->Count() > 0 || !cheia()) {
        if (cheia()) fechaPagina();
        if (linha != kPrimeira) {
            rd->Imp(linha, 3, ReplicaCaracter(u'*', 90));
            ++linha;
        }
    }

    // The pieces are cut from the trimmed text they are counted on.
    const QString texto = Apara(F.Memo1->Text());
    // A text of 200 characters gives pieces of 86, 86 and 28; 172 give exactly two, and an empty
    // one stops at once. What lies beyond 258 characters is not printed.
    for (int k = 0; k < 3; ++k) {
        if (texto.size() < k * kLargura + 1) break;
        if (cheia()) fechaPagina();
        rd->Imp(linha, 4, F.RemoveChar(Apara(texto.mid(k * kLargura, kLargura))));
        ++linha;
    }
    ImprimeBloco(F);
}

} // namespace kaldo
