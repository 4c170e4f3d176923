/*
 * Prints the compact page from the rows of Q_Relatorio: products first, then a rule and up to
 * three remarks pieces cut from Memo1. One line counter runs through all three stages, and a full
 * page is closed by the member's Bloco callback before the next line prints. The callback takes no
 * arguments, so each row leaves the page's sums and the first consignee and destination in F.
 */
#include "layouts/certificates/U_Certificado_Compacto.h"

#include "core/Rotinas.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

namespace {

// Characters up to U+0020 count as blank, so line breaks and tabs go too; a text of blanks only
// comes back empty.
QString Apara(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i).unicode() <= 0x20) ++i;
    while (j > i && s.at(j - 1).unicode() <= 0x20) --j;
    return s.mid(i, j - i);
}

} // namespace

void ImprimeLeiauteCompacto(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const TMembroCompacto& m) {
    TRDprint* rd = F.RDprint1;
    TQuery* q = F.Q_Relatorio;
    int linha = m.Primeira, ultima = m.Primeira;
    double quantidade = 0, peso = 0;
    auto cheia = [&] { return linha - m.Primeira == m.Linhas; };
    auto fechaPagina = [&](int coluna) {
        m.Bloco();
        linha = m.Primeira;
        // `ultima` moves only with product rows, so the mark stands beside the last product even
        // when the break comes among the remarks.
        rd->ImpF(ultima, coluna, QStringLiteral("CONTINUA..."), comp17);
        rd->Novapagina();
        quantidade = 0;
        peso = 0;
    };

    q->First();
    const QString consignatario = q->FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
    const QString destino = q->FieldByName(QStringLiteral("DESTINO"))->AsString();
    while (!q->Eof()) {
        if (cheia()) fechaPagina(m.Continua);
        const double qtde = q->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        const double kg = q->FieldByName(QStringLiteral("PESO"))->AsFloat();
        rd->ImpF(linha, m.Descricao, q->FieldByName(QStringLiteral("DESCRICAO"))->AsString(), comp17);
        rd->ImpF(linha, m.Peso, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), kg), 15), comp17);
        rd->ImpF(linha, m.Quantidade, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), qtde), 10), comp17);
        rd->ImpF(linha, m.Volume, q->FieldByName(QStringLiteral("NATUREZA_VOLUME"))->AsString(), comp17);
        quantidade += qtde;
        peso += kg;
        q->Next();
        ultima = linha;
        ++linha;
        F.Consignatario_Ini = consignatario;
        F.Destino_Ini = destino;
        F.Total_Quantidade = quantidade;
        F.Total_Peso = peso;
        F.VerificaDiversos();
    }

    if (F.Memo1->Lines()->Count() > 0 || !cheia()) {
        if (cheia()) fechaPagina(m.ContinuaRegra);
        if (linha != m.Primeira) {
            rd->ImpF(linha, m.Regra, ReplicaCaracter(u'*', m.LarguraRegra), normal);
            ++linha;
        }
    }

    // The pieces are cut from the trimmed text they are counted on, so
    // leading blank lines do not push the end out of the third piece.
    const QString texto = Apara(F.Memo1->Text());
    const int w = m.LarguraObservacao;
    for (int k = 0; k < 3; ++k) {
        // Piece k needs at least one character of its own: at width 126, 252 characters make two
        // pieces and 253 three; text past 378 is not printed.
        if (texto.size() < k * w + 1) break;
        if (cheia()) fechaPagina(k == 0 ? m.ContinuaObservacao1 : m.ContinuaObservacao);
        rd->ImpF(linha, m.Observacao, F.RemoveChar(Apara(texto.mid(k * w, w))), comp17);
        ++linha;
    }
    m.Bloco();
}

} // namespace kaldo
