/*
 * Prints the certificate page with a separator line: product rows, 73 asterisks, then up to three
 * remarks pieces, each stage closing a full page before it prints. ImprimeLeiauteSeparador keeps
 * the first consignee in F and gathers page sums, sender and shipper in a TConteudoBloco;
 * ImprimeBlocoSeparador joins these with the screen's edits and the query's current row. The block
 * can also be printed without the layout, but then F.Consignatario_Ini and F.ImprimeDiversos must
 * already be set.
 */
#include "layouts/certificates/U_Certificado_Separador.h"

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

constexpr int kLarguraObservacao = 126;

// An all-blank remark comes out empty, so no remarks line prints for it.
QString Apara(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i).unicode() <= 0x20) ++i;
    while (j > i && s.at(j - 1).unicode() <= 0x20) --j;
    return s.mid(i, j - i);
}

// The right-aligned quantity's leading blanks would blank the end of the
// weight before it on a form whose columns overlap (Kelvor's): the text starts
// after the weight, its digits where they were.
void ImprimeSemCobrir(TRDprint* rd, int linha, int coluna, const QString& texto, int fimAnterior) {
    // Only blanks are dropped: with the weight ending in column 90 and the quantity placed at 88,
    // three leading blanks go and the text starts at 91. A digit stops the cut even inside the
    // weight's columns.
    qsizetype corte = 0;
    while (corte < texto.size() && coluna + corte <= fimAnterior && texto.at(corte) == u' ') ++corte;
    rd->ImpF(linha, coluna + static_cast<int>(corte), texto.mid(corte), comp17);
}

} // namespace

TBlocoSeparador BlocoCalmquin() {
    TBlocoSeparador b;
    b.Notas = {24, 22};
    b.Serie = {24, 52};
    b.Peso = {24, 76};
    b.Quantidade = {24, 97};
    b.Temperatura = {24, 116};
    b.Remetente = {26, 86};
    b.Consignatario = {27, 86};
    b.Embarcador = {28, 86};
    b.Transporte = {29, 29};
    b.Destino = {29, 86};
    b.HoraLacre = {30, 30};
    b.Lacre = {30, 86};
    b.Vias = {31, 61};
    b.Dia = {34, 76};
    b.Mes = {34, 86};
    b.Ano = {34, 126};
    return b;
}

void ImprimeBlocoSeparador(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const TBlocoSeparador& b,
                           const TConteudoBloco& c) {
    TRDprint* rd = F.RDprint1;
    TQuery* q = F.Q_Relatorio;
    auto campo = [q](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsString(); };
    auto imp = [rd](const TLugar& l, const QString& texto, TFonte fonte = comp17) {
        if (l.Linha > 0) rd->ImpF(l.Linha, l.Coluna, texto, fonte);
    };
    // With the flag set, consignee and destination both print "DIVERSOS"; otherwise the consignee
    // is the one kept in F and the destination the current row's.
    const bool diversos = F.ImprimeDiversos;
    const TDateTime hoje = Now();
    imp(b.Notas, c.Notas);
    imp(b.Serie, F.edSerie->Text());
    imp(b.Peso, PesoRodape(c.Peso));
    imp(b.Quantidade, QuantidadeRodape(c.Quantidade));
    imp(b.Temperatura, b.PrefixoTemperatura + TemperaturaRodape(F));
    imp(b.Remetente, c.Remetente);
    // MARCA is read whenever the brand belongs to the block, even if b.Marca has no place.
    if (c.Marca) imp(b.Marca, campo("MARCA"));
    imp(b.Consignatario, diversos ? QStringLiteral("DIVERSOS") : F.Consignatario_Ini);
    imp(b.Embarcador, c.Embarcador);
    imp(b.Transporte, F.edMeioTransporte->Text() + QStringLiteral(" - ") + F.edPlaca->Text());
    imp(b.Placa, F.edPlaca->Text());
    imp(b.Destino, diversos ? QStringLiteral("DIVERSOS") : campo("DESTINO"));
    imp(b.HoraLacre, TimeToStr(F.AdrockDateTimeEdit3->Time()));
    imp(b.Lacre, F.edNumeroLacre->Text());
    imp(b.Vias, FormatFloat(QStringLiteral("00"), F.edVias->Value()));
    // The line is tested here as well because arguments are evaluated before `imp` can skip the
    // item; without the test CIDADE would be read for members that do not print it.
    if (b.Cidade.Linha > 0) imp(b.Cidade, campo("CIDADE") + QLatin1Char(','), normal);
    imp(b.Dia, FormatDateTime(QStringLiteral("dd"), hoje), normal);
    imp(b.Mes, MesRodape(), normal);
    imp(b.Ano, FormatDateTime(QStringLiteral("yy"), hoje), normal);
}

void ImprimeLeiauteSeparador(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const TMembroSeparador& m) {
    TRDprint* rd = F.RDprint1;
    TQuery* q = F.Q_Relatorio;
    auto campo = [q](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsString(); };

    q->First();
    F.Consignatario_Ini = campo("CONSIGNATARIO");
    F.Destino_Ini = campo("DESTINO");
    QString remetente, embarcador;
    if (m.Remetentes) m.Remetentes(remetente, embarcador);

    int linha = m.Primeira, ultima = m.Primeira;
    double peso = 0, quantidade = 0;
    auto cheia = [&] { return linha - m.Primeira == m.Linhas; };
    auto bloco = [&](bool marca) {
        TConteudoBloco c;
        c.Notas = campo("NOTAS");
        c.Remetente = m.Remetentes ? remetente : (m.RemetenteFixo.isEmpty() ? campo("REMETENTE") : m.RemetenteFixo);
        c.Embarcador = m.Remetentes ? embarcador : campo("EMBARCADOR");
        c.Peso = peso;
        c.Quantidade = quantidade;
        c.Marca = marca;
        ImprimeBlocoSeparador(F, m.Bloco, c);
    };
    // The block must come before Novapagina and before the sums are cleared, since it prints them.
    // The mark goes beside the page's last product, also when remarks follow that row.
    auto fechaPagina = [&](bool marca) {
        bloco(marca);
        rd->ImpF(ultima, 124, QStringLiteral("CONTINUA..."), comp17);
        rd->Novapagina();
        linha = m.Primeira;
        peso = quantidade = 0;
    };

    while (!q->Eof()) {
        if (cheia()) fechaPagina(true);
        const double kg = q->FieldByName(QStringLiteral("PESO"))->AsFloat();
        const double qtde = q->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        rd->ImpF(linha, m.Descricao, campo("DESCRICAO"), comp17);
        const QString textoPeso = PesoRodape(kg);
        rd->ImpF(linha, m.Peso, textoPeso, comp17);
        ImprimeSemCobrir(rd, linha, m.Quantidade, QuantidadeRodape(qtde), m.Peso + static_cast<int>(textoPeso.size()) - 1);
        rd->ImpF(linha, m.Volume, campo("NATUREZA_VOLUME"), comp17);
        quantidade += qtde;
        peso += kg;
        q->Next();
        ultima = linha;
        ++linha;
        F.VerificaDiversos();
    }

    if (F.Memo1->Lines()->Count() > 0 || !cheia()) {
        if (cheia()) fechaPagina(true);
        if (linha != m.Primeira) {
            rd->ImpF(linha, m.Descricao, ReplicaCaracter(u'*', 73), normal);
            ++linha;
        }
    }

    // The pieces are cut from the trimmed text they are counted on.
    const QString texto = Apara(F.Memo1->Text());
    for (int k = 0; k < 3; ++k) {
        if (texto.size() < k * kLarguraObservacao + 1) break;
        // The brand goes only on blocks that close a page before the first remarks piece; later
        // ones leave it out, the closing block too.
        if (cheia()) fechaPagina(k == 0);
        rd->ImpF(linha, m.Descricao, F.RemoveChar(Apara(texto.mid(k * kLarguraObservacao, kLarguraObservacao))),
                 comp17);
        ++linha;
    }
    // No Novapagina follows, so the last page is still the current one on return.
    bloco(false);
}

} // namespace kaldo
