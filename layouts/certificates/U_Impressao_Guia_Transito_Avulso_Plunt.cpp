/*
 * Prints the guide page by page on the screen's RDprint1 job, with a page length that depends on
 * whether the note counts as edible. The loop prints the product rows and, once the count leaves
 * just enough lines, the remarks below them. The code after it places remarks and filler lines by
 * different rules for the two kinds of page. The lambdas share linha, peso and quantidade, and
 * novaPagina prints the footer before it clears the sums.
 */
#include "layouts/certificates/U_Impressao_Guia_Transito_Avulso_Plunt.h"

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

constexpr int kPrimeira = 15;

// Where a footer ends its page: the copies' column and line 40's font.
enum class TFormaRodape { QuebraNoLaco, AposLinhas, Ultima };

} // namespace

void Impressao_Guia_Transito_Avulso_Plunt(TF_Rel_Nota_Avulsa_Certificado_Inspecao** endereco) {
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& F = **endereco;
    TRDprint* rd = F.RDprint1;
    TQuery* q = F.Q_Relatorio;
    const bool comestivel = ComestivelDaNota(F, kComestivelSql) == 1;
    const int P = comestivel ? 13 : 17;
    const int ultimaLinha = kPrimeira + P - 1;

    q->First();
    const QString consignatario = q->FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
    const QString embarcador = q->FieldByName(QStringLiteral("EMBARCADOR"))->AsString();
    TObservacaoCertificado obs(F, 120);
    const int k = obs.Linhas();
    const int ultimoFiller = ultimaLinha - k;
    int linha = kPrimeira, produtos = 0;
    double peso = 0, quantidade = 0;

    auto campo = [q](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsString(); };
    auto rodape = [&](TFormaRodape forma) {
        const int vias = forma == TFormaRodape::QuebraNoLaco || comestivel ? 89 : 104;
        const bool normal40 = comestivel ? forma != TFormaRodape::QuebraNoLaco : forma != TFormaRodape::Ultima;
        const QString serie = F.edSerie->Text() == QLatin1String("1") ? QStringLiteral("3") : F.edSerie->Text();
        const QString hora = HoraLacreRodape(F);
        const TDateTime hoje = Now();
        ImprimeRodape(rd, {
            {27, 26, campo("NOTAS")},
            {27, 53, serie},
            {27, 80, PesoRodape(peso)},
            {27, 101, QuantidadeRodape(quantidade)},
            {27, 116, TemperaturaRodape(F), TemperaturaImprime(F)},
            {29, 40, campo("PONTO_EMBARQUE")},
            {29, 104, campo("REMETENTE")},
            {30, 40, campo("MARCA")},
            {30, 104, consignatario},
            {31, 40, QStringLiteral("SIF - ") + campo("SIF")},
            {31, 104, embarcador},
            {32, 40, TransporteRodape(F)},
            {32, 104, campo("DESTINO")},
            {33, 40, hora, !hora.isEmpty()},
            {33, 104, F.edNumeroLacre->Text()},
            {34, vias, FormatFloat(QStringLiteral("00"), F.edVias->Value())},
            {40, 49, AlinhaDireita(campo("PONTO_EMBARQUE"), 30), true, normal40},
            {40, 99, FormatDateTime(QStringLiteral("dd"), hoje), true, normal40},
            {40, 113, MesRodape(), true, normal40},
            {40, 143, FormatDateTime(QStringLiteral("yy"), hoje), true, normal40},
        });
    };
    auto novaPagina = [&](TFormaRodape forma) {
        rodape(forma);
        rd->Novapagina();
        linha = kPrimeira;
        peso = 0;
        quantidade = 0;
    };
    auto imprimeObservacao = [&] {
        rd->ImpF(linha, 8, obs.Proxima(), comp17);
        ++linha;
    };
    const QString filler = ReplicaCaracter(u'x', 120);

    while (!q->Eof()) {
        ++produtos;
        // The break comes before this row is added, so the printed sums are those of the page
        // being closed, while campo already reads the new page's first row.
        if (linha == kPrimeira + P) novaPagina(TFormaRodape::QuebraNoLaco);
        const double kg = q->FieldByName(QStringLiteral("PESO"))->AsFloat();
        const double qtde = q->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        rd->ImpF(linha, 7, campo("CODIGO_PRODUTO_SIF"), comp17);
        rd->ImpF(linha, 20, campo("DESCRICAO"), comp17);
        rd->ImpF(linha, 80, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), kg), 15), comp17);
        rd->ImpF(linha, 101, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), qtde), 10), comp17);
        rd->ImpF(linha, 122, campo("NATUREZA_VOLUME"), comp17);
        quantidade += qtde;
        peso += kg;
        q->Next();
        ++linha;
        F.VerificaDiversos();
        if (!obs.Vazia() && produtos == P - k)
            while (!obs.Vazia()) imprimeObservacao();
    }

    // Skipped when the report has exactly P - k products, as the loop has then just printed the
    // remarks.
    if (produtos != P - k) obs.Le();
    if (comestivel) {
        if (linha != ultimaLinha + 1) {
            // What does not fit down to the last product line goes on a page
            // of its own: filler lines down to the last filler line, then the rest.
            while (!obs.Vazia() && linha <= ultimaLinha) imprimeObservacao();
            if (!obs.Vazia()) {
                novaPagina(TFormaRodape::AposLinhas);
                for (; linha <= ultimoFiller; ++linha) rd->ImpF(linha, 7, filler, comp17);
                while (!obs.Vazia()) imprimeObservacao();
            }
        }
        if (linha < ultimaLinha && linha <= ultimoFiller) {
            rd->ImpF(linha, 7, filler, comp17);
            ++linha;
        }
    } else {
        for (;;) {
            for (; linha <= ultimaLinha; ++linha) {
                if (linha <= ultimoFiller) rd->ImpF(linha, 8, filler, comp17);
                else if (!obs.Vazia()) rd->ImpF(linha, 8, obs.Proxima(), comp17);
            }
            if (obs.Vazia()) break;
            novaPagina(TFormaRodape::AposLinhas);
        }
    }
    rodape(TFormaRodape::Ultima);
}

} // namespace kaldo
