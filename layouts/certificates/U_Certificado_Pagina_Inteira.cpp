/*
 * Prints the full page from a table of positions: ComestivelDaNota picks the member's page kind,
 * the report's rows fill the product area, and what is left of it takes filler lines with the
 * remark at the bottom. TObservacaoCertificado hands out the remark piece by piece and can be read
 * again from Memo1 for the last page. The footer closes each page with that page's sums, which go
 * back to zero at the break. The edible check has to come first, because rows, remark width and
 * columns all depend on it.
 */
#include "layouts/certificates/U_Certificado_Pagina_Inteira.h"

#include "core/Rotinas.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtEdits.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// A remark of blanks and line breaks only becomes empty here and then counts as no remark; the SIF
// edit is tested for blank the same way.
QString Apara(const QString& s) {
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i).unicode() <= 0x20) ++i;
    while (j > i && s.at(j - 1).unicode() <= 0x20) --j;
    return s.mid(i, j - i);
}

using Rodape = std::array<std::pair<int, int>, 20>;

TPaginaInteira Pagina(std::array<int, 5> colunas, const Rodape& rodape) {
    return PaginaInteira(16, 18, 120, colunas, rodape);
}

} // namespace

TPaginaInteira PaginaInteira(int primeira, int linhas, int largura, std::array<int, 5> colunas,
                             const std::array<std::pair<int, int>, 20>& rodape) {
    TPaginaInteira p;
    p.Primeira = primeira;
    p.Linhas = linhas;
    p.Largura = largura;
    p.Descricao = colunas[0];
    p.Peso = colunas[1];
    p.Quantidade = colunas[2];
    p.Volume = colunas[3];
    p.Observacao = colunas[4];
    p.Rodape = rodape;
    return p;
}

TPaginaInteira GeometriaCertificado(char geometria) {
    switch (geometria) {
    case 'A':
        return Pagina({8, 80, 103, 122, 8},
                      {{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106},
                        {41, 49}, {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101},
                        {50, 115}, {50, 150}}});
    case 'B':
        return Pagina({8, 78, 100, 119, 8},
                      {{{34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106},
                        {40, 49}, {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101},
                        {49, 115}, {49, 150}}});
    case 'C':
        return Pagina({8, 85, 106, 130, 8},
                      {{{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106},
                        {37, 40}, {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, {47, 62}, {47, 101},
                        {47, 117}, {47, 150}}});
    case 'D':
        return Pagina({12, 84, 107, 126, 12},
                      {{{35, 34}, {35, 64}, {35, 84}, {35, 107}, {35, 126}, {37, 41}, {37, 110}, {39, 41}, {39, 110},
                        {41, 53}, {41, 110}, {43, 40}, {43, 110}, {45, 53}, {45, 110}, {47, 103}, {49, 57}, {49, 96},
                        {49, 112}, {49, 146}}});
    // A letter other than A to D, a lower-case one included, ends up here.
    default:   // E
        return Pagina({8, 77, 100, 130, 8},
                      {{{38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, 130}, {40, 37}, {40, 115}, {42, 37}, {42, 115},
                        {44, 40}, {44, 115}, {46, 34}, {46, 115}, {48, 49}, {48, 115}, {50, 90}, {53, 62}, {53, 101},
                        {53, 117}, {53, 150}}});
    }
}

// ---------------------------------------------------------------- shared pieces

int ComestivelDaNota(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const QString& primeiraLinha) {
    TNotaAvulsaAtual nota;
    F.NotaAtual(nota);
    // Bound by the invoice key (the printed number alone also matches another
    // company's note); an invoice with both kinds counts as edible.
    auto q = std::make_unique<TQuery>(nullptr);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    // `primeiraLinha` must select a column named COMESTIVEL from the aliases NOTA, ITEM or PROD,
    // since the sort and the read below both use that name.
    q->SQL().SetText(primeiraLinha + QStringLiteral("\n"
                                                    "  FROM KALDO_MAT.NOTA_SAIDA NOTA \n"
                                                    "     , KALDO_MAT.ITEM_NOTA_SERVICO ITEM \n"
                                                    "     , KALDO_VEN.PRODUTO PROD\n"
                                                    " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
                                                    "   AND ITEM.CODIGO_PRODUTO        = PROD.CODIGO_PRODUTO \n"
                                                    "   AND NOTA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                                    " ORDER BY COMESTIVEL DESC"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(nota.SequencialNotaSaida);
    q->Open();
    // Abort leaves by exception, so the return below is reached only with a row; the unique_ptr
    // frees the query on both ways out.
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Não há produtos para imprimir!"), mtError, {mbOK});
        Abort();
    }
    // The descending sort puts the highest flag first: rows 0 and 1 give 1.
    return q->FieldByName(QStringLiteral("COMESTIVEL"))->AsInteger();
}

// The line count is rounded up: at width 120, 120 characters make one line, 121 make two and an
// empty remark none. It is taken once here, so the rows reserved for the remark do not change when
// Le() refills the text. `largura` must be above zero, as it divides.
TObservacaoCertificado::TObservacaoCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, int largura)
    : f_(F), largura_(largura) {
    Le();
    linhas_ = static_cast<int>((texto_.size() + largura_ - 1) / largura_);
}

void TObservacaoCertificado::Le() {
    // More than eight lines would leave no remark rows and never end: cut.
    texto_ = Apara(f_.Memo1->Text()).left(8 * largura_);
}

// Takes `largura_` characters off the text whatever the trimming removes, so blanks at a cut
// shorten the printed line but not the count: the remark is used up after Linhas() calls.
QString TObservacaoCertificado::Proxima() {
    const QString linha = f_.RemoveChar(Apara(texto_.left(largura_)));
    texto_.remove(0, largura_);
    return linha;
}

void ImprimeRodape(TRDprint* rd, const std::vector<TItemRodape>& itens) {
    for (const TItemRodape& i : itens)
        if (i.Imprime) rd->ImpF(i.Linha, i.Coluna, i.Texto, i.Normal ? normal : comp17);
}

// The fixed width lines up the decimals of rows and sums: 1234.5 is nine characters with its
// separators, so six blanks go before it.
QString PesoRodape(double peso) { return AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), peso), 15); }

QString QuantidadeRodape(double quantidade) {
    return AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), quantidade), 10);
}

QString TemperaturaRodape(const TF_Rel_Nota_Avulsa_Certificado_Inspecao& F) {
    return F.edGrau1->Text() + QLatin1Char(' ') + F.edGrau2->Text();
}

// Only the exact text "0" in the first edit hides the temperature; an empty edit still prints.
bool TemperaturaImprime(const TF_Rel_Nota_Avulsa_Certificado_Inspecao& F) {
    return F.edGrau1->Text() != QLatin1String("0");
}

QString TransporteRodape(const TF_Rel_Nota_Avulsa_Certificado_Inspecao& F) {
    return !F.edMeioTransporte->Text().isEmpty() ? F.edMeioTransporte->Text()
                                                 : QStringLiteral("ROD: ") + F.edPlaca->Text();
}

// Midnight is the value zero as well, so it also gives the empty text.
QString HoraLacreRodape(const TF_Rel_Nota_Avulsa_Certificado_Inspecao& F) {
    const TDateTime hora = F.AdrockDateTimeEdit3->Time();
    return hora != 0 ? TimeToStr(hora) : QString();
}

QString MesRodape() {
    TDataHoraDecomposta d;
    DecompoeDataHora(d, Now());
    return MesPorExtenso(static_cast<std::uint8_t>(d.Mes));
}

// ---------------------------------------------------------------- the routine

void ImprimeLeiautePaginaInteira(TF_Rel_Nota_Avulsa_Certificado_Inspecao& F, const TMembroPaginaInteira& m) {
    TRDprint* rd = F.RDprint1;
    TQuery* q = F.Q_Relatorio;
    if (m.PaginaPropria) {
        rd->SetTamanhoQteLPP(Oito);
        rd->SetTamanhoQteLinhas(48);
    }
    // Only flag 1 selects the edible page; other values take NaoComestivel.
    const bool comestivel = ComestivelDaNota(F, m.PrimeiraLinhaSql) == 1;
    const TPaginaInteira& g = comestivel ? m.Comestivel : m.NaoComestivel;
    const int ultimaLinha = g.Primeira + g.Linhas - 1;

    int linha = g.Primeira, produtos = 0;
    double peso = 0, quantidade = 0;
    q->First();
    const QString consignatario = q->FieldByName(QStringLiteral("CONSIGNATARIO"))->AsString();
    const QString embarcador = q->FieldByName(QStringLiteral("EMBARCADOR"))->AsString();
    TObservacaoCertificado obs(F, g.Largura);
    const int k = obs.Linhas();
    const int ultimoFiller = ultimaLinha - k;

    // Reads the row the query stands on. A break inside the product loop comes before the waiting
    // row is printed, so that footer takes NOTAS, DESTINO and the like from the first row of the
    // next page, while consignee and shipper were kept from the first row of the report.
    auto campo = [q](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsString(); };
    auto rodape = [&](bool quebra) {
        const QString serie = m.SerieUmComoTres && F.edSerie->Text() == QLatin1String("1") ? QStringLiteral("3")
                                                                                            : F.edSerie->Text();
        QString hora = HoraLacreRodape(F);
        if (hora.isEmpty() && m.XisSemHoraLacre) hora = QStringLiteral("XXXXXX");
        const QString sif = Apara(F.EdtSif->Text()).isEmpty() ? campo("SIF") : F.EdtSif->Text();
        const TDateTime hoje = Now();
        const QString ano = m.AnoDoisDigitos ? QStringLiteral("yy") : QStringLiteral("yyyy");
        // The order is that of g.Rodape: entry i prints at place i. An entry moved here needs its
        // place moved in each geometry, and index 4 below must stay the temperature.
        const QString textos[20] = {campo("NOTAS"),
                                    serie,
                                    PesoRodape(peso),
                                    QuantidadeRodape(quantidade),
                                    TemperaturaRodape(F),
                                    campo("PONTO_EMBARQUE"),
                                    campo("REMETENTE"),
                                    m.Firma,
                                    consignatario,
                                    QStringLiteral("SIF - ") + sif,
                                    embarcador,
                                    TransporteRodape(F),
                                    campo("DESTINO"),
                                    hora,
                                    F.edNumeroLacre->Text(),
                                    FormatFloat(QStringLiteral("00"), F.edVias->Value()),
                                    AlinhaDireita(campo("PONTO_EMBARQUE"), 30),
                                    FormatDateTime(QStringLiteral("dd"), hoje),
                                    MesRodape(),
                                    FormatDateTime(ano, hoje)};
        std::vector<TItemRodape> itens;
        for (int i = 0; i < 20; ++i) {
            TItemRodape it{g.Rodape[static_cast<size_t>(i)].first, g.Rodape[static_cast<size_t>(i)].second, textos[i]};
            // ColunasQuebra counts items from 1, the loop from 0: an entry {3, 90} moves the
            // weight to column 90 and leaves its line alone.
            if (quebra)
                for (const auto& [item, coluna] : g.ColunasQuebra)
                    if (item == i + 1) it.Coluna = coluna;
            if (i == 4) it.Imprime = TemperaturaImprime(F);
            itens.push_back(it);
        }
        ImprimeRodape(rd, itens);
    };
    auto novaPagina = [&](bool quebra) {
        rodape(quebra);
        rd->Novapagina();
        linha = g.Primeira;
        peso = 0;
        quantidade = 0;
    };
    auto imprimeObservacao = [&] {
        rd->ImpF(linha, g.Observacao, obs.Proxima(), comp17);
        ++linha;
    };

    while (!q->Eof()) {
        ++produtos;
        // The break waits until another row is there to print, so a last product on the bottom
        // line does not by itself open a new page.
        if (produtos + k > g.Linhas && linha == g.Primeira + g.Linhas) novaPagina(true);
        const double kg = q->FieldByName(QStringLiteral("PESO"))->AsFloat();
        const double qtde = q->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
        rd->ImpF(linha, g.Descricao, campo("DESCRICAO"), comp17);
        rd->ImpF(linha, g.Peso, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), kg), 15), comp17);
        rd->ImpF(linha, g.Quantidade, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), qtde), 10), comp17);
        rd->ImpF(linha, g.Volume, campo("NATUREZA_VOLUME"), comp17);
        quantidade += qtde;
        peso += kg;
        q->Next();
        ++linha;
        F.VerificaDiversos();
        if (!obs.Vazia() && produtos == g.Linhas - k)
            while (!obs.Vazia()) imprimeObservacao();
    }

    // If the products stopped exactly at that row, the remark is already on this page and must not
    // be repeated. Otherwise it is read again, so an invoice that ran on past it prints the remark
    // on its last page too.
    if (produtos != g.Linhas - k) obs.Le();
    const QString filler = ReplicaCaracter(u'x', g.Largura);
    for (;;) {
        for (; linha <= ultimaLinha; ++linha) {
            if (linha <= ultimoFiller) rd->ImpF(linha, g.Observacao, filler, comp17);
            else if (!obs.Vazia()) rd->ImpF(linha, g.Observacao, obs.Proxima(), comp17);
        }
        if (obs.Vazia()) break;
        novaPagina(false);
    }
    rodape(false);
}

} // namespace kaldo
