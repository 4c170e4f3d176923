/*
 * Prints the guide a page at a time on the screen's RDprint1 job, after putting Q_Relatorio in
 * product-code order. A page has up to fifteen rows, the remarks take the last of them, and bloco
 * prints the footer with that page's sums. The lambdas share linha, buffer, peso and quantidade
 * with the loop, so a page is closed in a fixed order: footer, new page, sums back to zero.
 */
#include "layouts/certificates/U_Impressao_Guia_Transito_Avulso_Calmquin.h"

#include "core/Rotinas.h"
#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_Remetente_Planta.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

namespace {

constexpr int kPrimeira = 12, kLinhas = 15, kLargura = 126, kColuna = 5;
const QString kAntes = QStringLiteral("SELECT * FROM ( ");
const QString kDepois = QStringLiteral(" ) T ORDER BY PRODUTO");

QString Apara(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i).unicode() <= 0x20) ++i;
    while (j > i && s.at(j - 1).unicode() <= 0x20) --j;
    return s.mid(i, j - i);
}

// The screen's report in product-code order. The text is wrapped once for
// the screen's life (PostgreSQL wants the derived table named); later
// prints only reopen it.
void OrdenaRelatorioPorProduto(TQuery* q) {
    q->Close();
    const QString texto = q->SQL().Statement();
    // The test on both ends keeps a second print from wrapping the text again.
    if (!(texto.startsWith(kAntes) && texto.endsWith(kDepois))) q->SQL().SetText(kAntes + q->SQL().Text() + kDepois);
    q->Open();
}

} // namespace

void Impressao_Guia_Transito_Avulso_Calmquin(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Fp) {
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& F = **Fp;
    TRDprint* rd = F.RDprint1;
    TQuery* q = F.Q_Relatorio;
    auto campo = [q](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsString(); };

    const QString memo = Apara(F.Memo1->Text());
    QString buffer;
    auto monta = [&] { buffer = ReplicaTexto(QStringLiteral("*"), kLargura) + QStringLiteral("Obs:") + memo; };
    monta();
    // Remark lines needed, rounded up: a memo of 200 characters makes 126 + 4 + 200 = 330, and
    // (330 + 125) / 126 gives 3. An empty memo gives 0, which turns off the print inside the loop.
    const int V = memo.isEmpty() ? 0 : static_cast<int>((buffer.size() + kLargura - 1) / kLargura);

    OrdenaRelatorioPorProduto(q);
    q->First();
    // Both are needed before the loop, as VerificaDiversos compares them with the row it finds
    // after Next.
    F.Consignatario_Ini = campo("CONSIGNATARIO");
    F.Destino_Ini = campo("DESTINO");
    const TRemetentePlanta remetente = RemetentePlanta(F);

    int linha = kPrimeira;
    double peso = 0, quantidade = 0;
    auto bloco = [&] {
        const bool diversos = F.ImprimeDiversos;
        const QString sif = campo("SIF");
        const QString estabelecimento = campo("ESTABELECIMENTO_ORIGEM");
        const TDateTime hoje = Now();
        std::vector<TItemRodape> itens = {
            {27, 18, campo("NOTAS")},
            {27, 58, F.edSerie->Text()},
            {27, 122, TemperaturaRodape(F)},
            {27, 76, PesoRodape(peso)},
            {27, 96, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), quantidade), 9)},
            {29, 28, campo("PONTO_EMBARQUE")},
            {29, 84, remetente.Remetente},
            {31, 28, QStringLiteral("CARIMBO OFICIAL")},
            {31, 84, diversos ? QStringLiteral("DIVERSOS") : F.Consignatario_Ini},
            {32, 35, !estabelecimento.isEmpty() ? estabelecimento : QStringLiteral("S.I.F ") + sif},
            {32, 86, remetente.Embarcador},
            {34, 33, F.edMeioTransporte->Text()},
            {34, diversos ? 86 : 84, diversos ? QStringLiteral("DIVERSOS") : campo("DESTINO")},
            {35, 35, TimeToStr(F.AdrockDateTimeEdit3->Time())},
            {35, 84, F.edNumeroLacre->Text() + QStringLiteral(" / S.I.F ") + sif},
            {37, 74, FormatFloat(QStringLiteral("00"), F.edVias->Value())},
            {39, 72, campo("CIDADE")},
            {39, 98, FormatDateTime(QStringLiteral("dd"), hoje), true, true},
            {39, 110, MesRodape(), true, true},
            {39, 128, FormatDateTime(QStringLiteral("yyyy"), hoje), true, true},
        };
        ImprimeRodape(rd, itens);
    };
    // One line of the buffer, filled out with "X" (an empty buffer gives a line of "X").
    auto linhaObservacao = [&] {
        if (buffer.size() < kLargura) buffer += ReplicaTexto(QStringLiteral("X"), kLargura - static_cast<int>(buffer.size()));
        rd->ImpF(linha, kColuna, F.RemoveChar(Apara(buffer.left(kLargura))), comp17);
        buffer.remove(0, kLargura);
        ++linha;
    };

    while (!q->Eof()) {
        // Tested before a row is printed, so a report that ends on a full page gets no extra page.
        // The footer still needs the old sums, which is why they are cleared last.
        if (linha - kPrimeira == kLinhas) {
            bloco();
            linha = kPrimeira;
            rd->Novapagina();
            peso = quantidade = 0;
        }
        const double kg = q->FieldByName(QStringLiteral("PESO"))->AsFloat();
        const double qtde = q->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        rd->ImpF(linha, kColuna, campo("DESCRICAO"), comp17);
        rd->ImpF(linha, 76, PesoRodape(kg), comp17);
        rd->ImpF(linha, 96, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), qtde), 9), comp17);
        rd->ImpF(linha, 115, campo("NATUREZA_VOLUME"), comp17);
        quantidade += qtde;
        peso += kg;
        ++linha;
        if (V > 0 && linha - kPrimeira == kLinhas - V) {
            while (!buffer.isEmpty()) linhaObservacao();
            monta();
        }
        q->Next();
        F.VerificaDiversos();
    }

    // A last page with free rows: without remarks one line of asterisks closes the list, otherwise
    // remark lines fill it. Five products and V = 3 give three remark lines and seven of "X".
    if (linha - kPrimeira < kLinhas && linha != kPrimeira) {
        if (memo.isEmpty()) {
            rd->ImpF(linha, kColuna, ReplicaCaracter(u'*', kLargura), comp17);
            ++linha;
        } else {
            while (linha - kPrimeira < kLinhas) linhaObservacao();
        }
    }
    bloco();
}

} // namespace kaldo
