/*
 * Prints the rows of Q_Relatorio with a new page for each change of note number as well as for a
 * full area. The remarks are kept in a buffer of whole print lines and placed at the foot of a
 * page as soon as the lines left match their length, then rebuilt for the next page. Page sums
 * gather in local variables, which the block reads when it is printed through
 * ImprimeBlocoSeparador.
 */
#include "layouts/certificates/U_Impressao_Certificado_Avulso_Saltremond.h"

#include "core/Rotinas.h"
#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"
#include "layouts/certificates/U_Certificado_Separador.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/certificates/U_Remetente_Planta.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/StdCtrls.h"

namespace kaldo {

using namespace vcl;

namespace {

constexpr int kPrimeira = 11, kLinhas = 12, kLargura = 126, kColuna = 9;

QString Apara(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i).unicode() <= 0x20) ++i;
    while (j > i && s.at(j - 1).unicode() <= 0x20) --j;
    return s.mid(i, j - i);
}

} // namespace

void Impressao_Certificado_Avulso_Saltremond(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Fp) {
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& F = **Fp;
    TRDprint* rd = F.RDprint1;
    TQuery* q = F.Q_Relatorio;
    auto campo = [q](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsString(); };

    const QString memo = Apara(F.Memo1->Text());
    QString buffer;
    // The leading asterisks fill exactly one line, so the separator is simply the first piece cut
    // from the buffer.
    auto monta = [&] { buffer = ReplicaTexto(QStringLiteral("*"), kLargura) + QStringLiteral("Obs:") + memo; };
    monta();
    // Rounds up: a memo of 100 characters makes 126 + 4 + 100 = 230, so two lines, and one of 123
    // makes 253, so three. An empty memo counts as 0, or its separator would be counted.
    const int linhasObservacao = memo.isEmpty() ? 0 : static_cast<int>((buffer.size() + kLargura - 1) / kLargura);

    int linha = kPrimeira, aposUltima = kPrimeira;
    double peso = 0, quantidade = 0;
    rd->OpcoesPreview.Preview = true;

    q->First();
    F.Consignatario_Ini = campo("CONSIGNATARIO");
    F.Destino_Ini = campo("DESTINO");
    const TRemetentePlanta remetente = RemetentePlanta(F);
    double notaPagina = StrToFloat(campo("NOTAS"));

    const TBlocoSeparador posicoes = BlocoCalmquin();
    // Captures the sums by reference and prints their values at the call, so they may be cleared
    // only afterwards.
    auto bloco = [&](const QString& notas) {
        TConteudoBloco c;
        c.Notas = notas;
        c.Remetente = remetente.Remetente;
        c.Embarcador = remetente.Embarcador;
        c.Peso = peso;
        c.Quantidade = quantidade;
        ImprimeBlocoSeparador(F, posicoes, c);
    };
    auto linhaObservacao = [&] {
        // Pads the last piece to the full width with X. Once the buffer is empty, the same step
        // yields a whole line of X.
        if (buffer.size() < kLargura) buffer += ReplicaTexto(QStringLiteral("X"), kLargura - static_cast<int>(buffer.size()));
        rd->ImpF(linha, kColuna, F.RemoveChar(Apara(buffer.left(kLargura))), comp17);
        buffer.remove(0, kLargura);
        ++linha;
    };

    while (!q->Eof()) {
        const double nota = StrToFloat(campo("NOTAS"));
        // The cursor is already on the new note here, so the block gets the number kept for the
        // page. This test comes before the full-page one: it resets linha, so a note change on a
        // full page causes one break, not two.
        if (nota != notaPagina) {
            bloco(FloatToStr(notaPagina));
            linha = kPrimeira;
            rd->Novapagina();
            peso = quantidade = 0;
            notaPagina = nota;
        }
        if (linha - kPrimeira == kLinhas) {
            bloco(campo("NOTAS"));
            linha = kPrimeira;
            rd->ImpF(aposUltima, 124, QStringLiteral("CONTINUA..."), comp17);
            rd->Novapagina();
            peso = quantidade = 0;
        }
        const double kg = q->FieldByName(QStringLiteral("PESO"))->AsFloat();
        const double qtde = q->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        rd->ImpF(linha, kColuna, campo("DESCRICAO"), comp17);
        rd->ImpF(linha, 76, PesoRodape(kg), comp17);
        rd->ImpF(linha, 97, QuantidadeRodape(qtde), comp17);
        rd->ImpF(linha, 110, campo("NATUREZA_VOLUME"), comp17);
        quantidade += qtde;
        peso += kg;
        ++linha;
        if (linhasObservacao > 0 && linhasObservacao == kLinhas - (linha - kPrimeira)) {
            while (!buffer.isEmpty()) linhaObservacao();
            monta();
        }
        q->Next();
        // Taken after any remarks, so on a full page it is 23, the line below the area.
        aposUltima = linha;
        F.VerificaDiversos();
    }

    if (linha < kPrimeira + kLinhas && linha > kPrimeira) {
        if (memo.isEmpty()) {
            rd->ImpF(linha, kColuna, ReplicaCaracter(u'*', kLargura), comp17);
            ++linha;
        } else {
            while (linha < kPrimeira + kLinhas) linhaObservacao();
        }
    }
    bloco(campo("NOTAS"));
}

} // namespace kaldo
