/*
 * Prints the selected invoices of a continuous form from a page map, letting a long body run over
 * several pages. ImprimeNotasContinuas first decides from the screen's current note whether
 * another layout takes the run, then gives TExecucaoNotas a callback that composes one note:
 * heading, words and instalments, body, remarks, freight line, foot. TCorpo is the line cursor the
 * body steps share; the TContinuacao tied to it holds the page limit, the running total and the
 * heading to repeat. The steps read the screen's own queries, so these must be open for the
 * current note beforehand.
 */
#include "layouts/outgoing/U_Leiaute_Continuo.h"

#include "core/Extenso.h"
#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Nastrel_Quelmo.h"
#include "layouts/outgoing/U_Nastrel_Zaferu.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Currency.h"
#include "platform/sys/Formats.h"
#include "platform/sys/SysUtils.h"

namespace kaldo {

namespace leiaute {

using namespace vcl;

namespace {

// The amount is appended straight after the closing "R$ ", so the trailing blank belongs to the
// sentence.
const QString kCif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ");
constexpr int kLarguraObservacao = 143;
constexpr int kLarguraExtenso = 80;

// Company and state of the screen's current note: the hand-over and the freight rule of the run.
struct TEmpresaCorrente {
    // Stays 0 when the query finds no row; 0 matches neither hand-over, so the run goes on with
    // this form.
    double codigo = 0;
    // Filled only on request; empty, it sends the freight line to the CIF sentence.
    QString uf;
};

// Joins the company table only when `comUf` asks for the state; otherwise the note alone answers.
// With the join, a note whose company has no row there comes back as code 0 as well.
TEmpresaCorrente EmpresaDaNotaCorrente(TF_Nota_Faturada& f, bool comUf) {
    auto q = NovaConsulta(comUf ? QStringLiteral("SELECT /*PRG#4492*/ N.CODIGO_EMPRESA, E.UF\n"
                                                 "  FROM KALDO_MAT.NOTA_SAIDA N, KALDO_FIS.EMPRESA E\n"
                                                 " WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
                                                 "   AND N.SEQUENCIAL_NOTA_SAIDA = :nota_saida")
                                : QStringLiteral("SELECT /*PRG#4492*/ N.CODIGO_EMPRESA\n"
                                                 "  FROM KALDO_MAT.NOTA_SAIDA N\n"
                                                 " WHERE N.SEQUENCIAL_NOTA_SAIDA = :nota_saida"));
    q->ParamByName(QStringLiteral("nota_saida")).SetAsFloat(Valor(f.Q_Nota_Fiscal, "SEQUENCIAL_NOTA_SAIDA"));
    q->Open();
    TEmpresaCorrente e;
    if (q->IsEmpty()) return e;
    e.codigo = Valor(q.get(), "CODIGO_EMPRESA");
    if (comUf) e.uf = Texto(q.get(), "UF").trimmed();
    return e;
}

// Called again for every page of a note, so it prints from the note and the map alone and leaves
// the cursor to its caller.
void ImprimeCabecalho(TRDprint& rd, const TMapaContinuo& m, TDataSet* nota, const QString& numero) {
    Imp(rd, m.marca, QStringLiteral("XX"));
    rd.ImpF(m.numero.linha, m.numero.coluna, numero, expandido);
    rd.ImpF(m.numeroCanhoto.linha, m.numeroCanhoto.coluna, numero, expandido);
    ImprimeNatureza(rd, nota, m.natureza, m.cfop, m.estiloNatureza);
    // The braces fill TPosicoesCliente by position: the order here must follow that struct's
    // declaration, or fields of the same type swap places without a compile error.
    ImprimeCliente(rd, nota,
                   {m.cliente, m.documento, m.emissao, m.endereco, m.bairro, m.cep, m.saida, m.cidade, m.fone, m.uf,
                    m.inscricao, m.hora});
}

// The body row under the query's cursor; product and text rows carry their total.
void ImprimeLinhaCorpo(TF_Nota_Faturada& f, const TMapaContinuo& m, TCorpo& corpo, TContinuacao& continuacao,
                       bool suframa) {
    TRDprint& rd = *f.RDprint;
    TDataSet* item = f.Q_Item_Nota;
    // Taken after the caller's Avanca, so it is already the line of the new page when the row
    // caused a page change.
    const int l = corpo.linha;
    const QString observacao = Texto(item, "observacao_corpo");
    // The product code decides first: a row with both a code and a body remark prints as a product
    // and its remark is not printed here. Without a code, an empty remark makes it a text row, any
    // other a remark row.
    if (!Texto(item, "codigo_produto").isEmpty()) {
        const auto& c = m.produto;
        const double quantidade = Valor(item, "QUANTIDADE");
        const QString qtd = f.RetRec(FormatFloat(QStringLiteral("00#.###"), quantidade), 8);
        rd.Imp(l, c.codigo, f.RetRec(FormatFloat(QStringLiteral("#######"), Valor(item, "CODIGO_PRODUTO")), 7));
        rd.Imp(l, c.descricao, Texto(item, "DESCRICAO").left(40));
        // A zero quantity leaves its column blank, yet the weight column below still gets the
        // formatted zero when the row has a billing unit.
        if (quantidade != 0) rd.Imp(l, c.quantidade, qtd);
        rd.Imp(l, c.classificacao, Texto(item, "CODIGO_CLASSIFICACAO").left(5));
        rd.Imp(l, c.situacao, Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd.Imp(l, c.unidade, Texto(item, "CODIGO_UNIDADE_MEDIDA").left(3));
        // Without a billing unit the column shows the net weight; with one it repeats the
        // quantity.
        if (Texto(item, "CODIGO_UNIDADE_MEDIDA_FATURAM").isEmpty())
            rd.Imp(l, c.peso, f.RetRec(FormatFloat(QStringLiteral("#####.00"), Valor(item, "PESO_LIQUIDO")), 10));
        else
            rd.Imp(l, c.peso, qtd);
        // An amount of five characters padded to 10 begins with five blanks, which would print
        // over the end of the weight.
        ImpSemBrancos(rd, l, c.unitario, f.RetRec(Dinheiro(Valor(item, "VALOR_UNITARIO")), 10));
        rd.Imp(l, c.total, f.RetRec(Dinheiro(Valor(item, "TOTAL_ITEM")), 10));
        if (!suframa) rd.Imp(l, c.aliquota, FormatFloat(QStringLiteral("#0.0"), Valor(item, "ALIQUOTA_ICMS")));
        continuacao.Soma(Valor(item, "TOTAL_ITEM"));
    } else if (observacao.isEmpty()) {
        rd.Imp(l, m.colunaTexto, Texto(item, "DESCRICAO").left(50));
        // Only a total above zero is shown, so a purely descriptive line carries no amount.
        if (Valor(item, "TOTAL_ITEM") > 0) rd.Imp(l, m.colunaTotalTexto, f.RetRec(Dinheiro(Valor(item, "TOTAL_ITEM")), 10));
        continuacao.Soma(Valor(item, "TOTAL_ITEM"));
    } else {
        // The discount below uses corpo.linha and not `l`, so it lands on the line where the body
        // stands once the remark has been printed.
        ImprimeObservacaoCorpo(rd, corpo, observacao, m.colunaObservacaoCorpo);
        if (Valor(item, "DESCONTO_SUFRAMA") != 0)
            rd.Imp(corpo.linha, m.colunaDesconto, f.RetRec(Dinheiro(Valor(item, "DESCONTO_SUFRAMA")), 10));
    }
}

// Returns before Avanca when there is nothing to say, so a note without freight uses up no body
// line. Q_Frete must already be open for this note, since the rate comes from it; `ufEmpresa` is
// the one found at the start of the run.
void ImprimeFreteCorpo(TF_Nota_Faturada& f, const TMapaContinuo& m, TCorpo& corpo, const QString& ufEmpresa) {
    TRDprint& rd = *f.RDprint;
    const double frete = Valor(f.Q_Imprime_Nota, "FRETE");
    if (m.frete == TFreteCorpo::Nenhum || frete <= 0) return;
    corpo.Avanca();
    const int l = corpo.linha;
    // Both conditions are needed: a map with Cif prints the sentence even for a company in "MS". A
    // freight of 1000 at a rate of 12 gives 1000 * 12 / 100 = 120 of tax.
    if (m.frete == TFreteCorpo::CifOuMS && ufEmpresa == QLatin1String("MS")) {
        const double aliquota = Valor(f.Q_Frete, "ALIQUOTA_ICMS");
        // The tax in exact money, rounded to the cent as the amount it prints.
        const Currency icms = Currency(frete) * Currency(aliquota) / Currency(100);
        // The fields are packed: this caption fills columns 11 to 29 and its value 30 to 38, the
        // next caption 42 to 58 and the tax ends at 66, right before the rate's caption at 67. A
        // longer text or width runs into its neighbour.
        rd.Imp(l, 11, QStringLiteral("Base Cálculo FRETE:"));
        rd.Imp(l, 30, AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), frete), 9));
        rd.Imp(l, 42, QStringLiteral("Valor ICMS Frete:"));
        // Its padding would wipe out the caption's colon in column 58.
        ImpSemBrancos(rd, l, 58, AlinhaDireita(FormatFloat(QStringLiteral("##,##0.00"), icms.ToDouble()), 9));
        rd.Imp(l, 67, QStringLiteral(" Aliq:"));
        rd.Imp(l, 74, FormatFloat(QStringLiteral("##0.00"), aliquota));
    } else {
        rd.Imp(l, 11, kCif + FormatFloat(QStringLiteral("#,###,##0.00"), frete));
    }
}

// Prints at the map's fixed lines whatever the body's length, so it must run after the last body
// line, when the last page is current. Q_Parametros and Q_Frete have to be open by then.
void ImprimeRodape(TF_Nota_Faturada& f, const TMapaContinuo& m, bool suframa, const QString& numero) {
    TRDprint& rd = *f.RDprint;
    TQuery* nota = f.Q_Imprime_Nota;
    TQuery* par = f.Q_Parametros;
    const double sequencial = Valor(nota, "SEQUENCIAL_NOTA_SAIDA");
    const char* impostos[5] = {"BASE_ICMS", "IMPOSTO_ICMS", "BASE_ICMS_SUBSTITUICAO", "IMPOSTO_ICMS_SUBSTITUICAO",
                               "total_produtos"};
    for (int i = 0; i < 5; ++i) rd.Imp(m.linhaImpostos, m.colunasImpostos[i], Dinheiro(Valor(nota, impostos[i])));
    // Either condition is enough to show the freight: the company parameter being non-zero, or
    // freight type 1. With the parameter at 0 and type 2 the field prints "0,00", although the
    // body may have stated the freight.
    const bool semFrete = Valor(par, "imprime_frete_nota") == 0 && Valor(f.Q_Frete, "tipo_frete") != 1;
    const QString totais[5] = {semFrete ? QStringLiteral("0,00") : Dinheiro(Valor(nota, "FRETE")), QStringLiteral("0,00"),
                               Dinheiro(Valor(nota, "despesas_acessorias")), Dinheiro(Valor(nota, "VALOR_TOTAL_IPI")),
                               Dinheiro(Valor(nota, "valor_total"))};
    for (int i = 0; i < 5; ++i) rd.Imp(m.linhaTotais, m.colunasTotais[i], totais[i]);
    // Also filled by position: comp12 falls on the plate's style and 10 on the width the two
    // weights are right-aligned to.
    ImprimeTransporte(rd, nota,
                      {m.transportadora, m.tipoFrete, m.placa, m.cgcTransportadora, m.enderecoTransportadora,
                       m.cidadeTransportadora, m.ufTransportadora, m.inscricaoTransportadora, m.volumes, m.especie,
                       m.marcaVolumes, m.pesoBruto, m.pesoLiquido, m.pedido, comp12, 10});

    TQuery* grade = f.Q_Nota_Fiscal;
    const QString sif = Texto(grade, "SIF");
    // Company, name and SIF are read from the screen's grid query, not from the note query used in
    // the rest of the foot.
    if (!sif.isEmpty())
        Imp(rd, m.origem,
            QStringLiteral("MERCADORIA PRODUZIDA POR ") +
                NomeProdutor(Valor(grade, "CODIGO_EMPRESA"), Texto(grade, "RAZAO_SOCIAL_EMPRESA"), m.terceiroProdutor) +
                QStringLiteral(" SIF ") + sif);
    if (suframa && !Texto(nota, "SUFRAMA").isEmpty())
        Imp(rd, m.suframa, QStringLiteral("CADASTRO SUFRAMA Nº ") + Texto(nota, "SUFRAMA"));

    // A SUFRAMA note, or one without the customer's state, gets neither the summary nor the list
    // prices.
    if (!suframa && !Texto(nota, "UF_CLIENTE").isEmpty()) {
        // A non-zero PERCENTUAL_BASE drops the summary alone; the list prices below do not depend
        // on it.
        if (Valor(par, "PERCENTUAL_BASE") == 0) {
            TQuery* resumo = f.Q_Resumo;
            resumo->Close();
            resumo->ParamByName(QStringLiteral("Sequencial_nota_saida")).SetAsFloat(sequencial);
            resumo->Open();
            const int* c = m.colunasResumo;
            int linha = m.linhaResumo;
            for (resumo->First(); !resumo->Eof(); resumo->Next(), ++linha) {
                rd.Imp(linha, c[0], AlinhaDireita(Texto(resumo, "CODIGO_NATUREZA_OPERACAO"), 7));
                ImpSemBrancos(rd, linha, c[1],
                              AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), Valor(resumo, "BASE_CALCULO")), 12));
                rd.Imp(linha, c[2], AlinhaEsquerda(Texto(resumo, "OBSERVACAO"), 22));
                ImpSemBrancos(rd, linha, c[3],
                              AlinhaDireita(FormatFloat(QStringLiteral("#,###,##0.00"), Valor(resumo, "IMPOSTO_DEBITADO")), 12));
                rd.Imp(linha, c[4], FormatFloat(QStringLiteral("##0.00"), Valor(resumo, "Aliquota")));
            }
        }
        if (m.pauta) {
            // Up to three columns of four from line 74.
            TPauta pauta;
            pauta.linhaTitulo = 72;
            pauta.colunaTitulo = 3;
            pauta.linhaCabecalho = 73;
            pauta.linhaProduto = 74;
            pauta.linhasBloco = 4;
            pauta.codigo[0] = 3, pauta.codigo[1] = 27, pauta.codigo[2] = 51;
            pauta.preco[0] = 11, pauta.preco[1] = 35, pauta.preco[2] = 59;
            ImprimePauta(f, rd, pauta);
        }
    }

    // Fiscal classifications of the items, however many.
    {
        // DISTINCT keeps one entry per pair however many items share it, and the ordering makes
        // the printed sequence stable.
        auto cf = NovaConsulta(QStringLiteral(
            "SELECT /*PRG#4492*/ DISTINCT CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM CLASSIFICACAO_FISCAL\n"
            "  FROM KALDO_FIS.CLASSIFICACAO_FISCAL CF, KALDO_VEN.PRODUTO P, KALDO_VEN.ITEM_SAIDA_PRODUTO I\n"
            " WHERE CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
            "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
            "   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
            " ORDER BY 1, 2"));
        cf->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(sequencial);
        cf->Open();
        int n = 0;
        // `n` runs across the line first, then down: with 4 a line, the sixth pair (n = 5) goes
        // one line down and 16 columns to the right. The map must give at least 1 a line, since it
        // is the divisor.
        for (cf->First(); !cf->Eof(); cf->Next(), ++n)
            rd.Imp(m.classificacao.linha + n / m.classificacoesPorLinha,
                   m.classificacao.coluna + 16 * (n % m.classificacoesPorLinha),
                   Texto(cf.get(), "CODIGO_CLASSIFICACAO") + u'-' + Texto(cf.get(), "CLASSIFICACAO_FISCAL"));
    }
    {
        // Both tables must match, so a note without a load list or with an unknown driver returns
        // no row and the field stays blank.
        auto mot = NovaConsulta(QStringLiteral(
            "SELECT /*PRG#4492*/ R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA\n"
            "  FROM KALDO_VEN.ROMANEIO R, KALDO_RH.FUNCIONARIO F\n"
            " WHERE R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO\n"
            "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
        mot->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Valor(nota, "SEQUENCIAL_ROMANEIO"));
        mot->Open();
        if (!mot->IsEmpty()) Imp(rd, m.motorista, (QStringLiteral("Motorista: ") + Texto(mot.get(), "NOME_MOTORISTA")).left(80));
    }
    // The cut counts the caption too: of the 60 characters, "Cliente: " takes 9 and leaves 51 for
    // the name.
    Imp(rd, m.canhotoCliente, (QStringLiteral("Cliente: ") + Texto(nota, "NOME_CLIENTE")).left(60));
    Imp(rd, m.canhotoValor, QStringLiteral("Valor Total: ") + Dinheiro(Valor(nota, "valor_total")));
    if (m.numeroRodape.linha > 0) Imp(rd, m.numeroRodape, numero);
}

} // namespace

// With `quantos` 3 the field holds "***"; the map's list of these reaches the run through
// TContinuacao.
TCampoAsterisco Asteriscos(int linha, int coluna, int quantos) { return {linha, coluna, QString(quantos, u'*')}; }

void ImprimeNotasContinuas(TF_Nota_Faturada** F_Nota_Faturada, const TMapaContinuo& m) {
    TF_Nota_Faturada& f = TelaDasNotas(F_Nota_Faturada);

    // The screen's current note decides for the whole run.
    const TEmpresaCorrente empresa = EmpresaDaNotaCorrente(f, m.frete == TFreteCorpo::CifOuMS);
    // The other layout does the whole run, and Abort then raises the VCL's silent exception, so
    // nothing below executes and no note prints twice.
    if (empresa.codigo == 4) {
        Impressao_Nota_Saida_Nastrel_Zaferu(F_Nota_Faturada);
        Abort();
    }
    if (empresa.codigo == 5) {
        Impressao_Nota_Saida_Nastrel_Quelmo(F_Nota_Faturada);
        Abort();
    }

    TRDprint& rd = *f.RDprint;
    // 88 lines at 8 an inch make a page of 11 inches.
    PreparaPagina(rd, 88, 165, true);

    TExecucaoNotas execucao(f, rd);
    execucao.SelecionaChaveZero();
    TQuery* nota = f.Q_Imprime_Nota;

    // Runs once per note with its number, while Q_Imprime_Nota stands on that note. The cursor and
    // the continuation are created inside, so neither a carried total nor a line position passes
    // from one note to the next.
    execucao.Executa([&](double numero) {
        const QString numeroTexto = FormatFloat(QStringLiteral("000000"), numero);
        const double sequencial = Valor(nota, "SEQUENCIAL_NOTA_SAIDA");
        TContinuacao continuacao;
        continuacao.rd = &rd;
        continuacao.limite = m.limite;
        continuacao.asteriscos = m.asteriscos;
        // Puts the cursor one line above the body and the count at zero, because Avanca moves
        // before each row prints: from 27 the first row goes on 28. Without the reset a new page
        // would start with the old page's count.
        continuacao.cabecalho = [&](TCorpo& c) {
            ImprimeCabecalho(rd, m, nota, numeroTexto);
            c.linha = m.inicioCorpo;
            c.contador = 0;
        };
        TCorpo corpo;
        corpo.continuacao = &continuacao;
        // The first page's heading is called by hand; later pages get the same function through
        // the continuation.
        continuacao.cabecalho(corpo);
        const bool suframa = SuframaValida(nota);
        // Must come before Q_Fatura is opened below, or the instalments would show the titles'
        // earlier numbers.
        execucao.RenumeraTitulos(numero);

        // First page: the amount in words, then the instalments.
        if (m.linhaExtenso > 0) {
            TExtenso componente(&f);
            componente.SetValue(Valor(nota, "valor_total"));
            f.extenso = componente.Text().toUpper();
            // Works on a copy because the loop eats the text while f.extenso keeps it whole. A
            // text of 170 characters gives lines of 80, 80 and 10, cut by position even inside a
            // word.
            QString resto = f.extenso;
            for (int linha = m.linhaExtenso; !resto.trimmed().isEmpty(); ++linha, resto.remove(0, kLarguraExtenso))
                rd.Imp(linha, m.colunaExtenso, RemoveAcentosImpressao(resto.left(kLarguraExtenso)));
        }
        // Printed before the body starts, while the first page is still the current one.
        TQuery* fatura = f.Q_Fatura;
        fatura->Close();
        fatura->ParamByName(QStringLiteral("Sequencial_Nota_Saida")).SetAsFloat(sequencial);
        fatura->Open();
        fatura->First();
        // Stops at whichever ends first, the places of the map or the instalments; unused places
        // stay blank.
        for (const TPosicaoParcela& p : m.parcelas) {
            if (fatura->Eof()) break;
            rd.Imp(p.linha, p.numero, Texto(fatura, "numero_titulo"));
            rd.Imp(p.linha, p.vencimento, Data(fatura, "data_vencimento"));
            rd.Imp(p.linha, p.valor, AlinhaDireita(Dinheiro(Valor(fatura, "valor")), 10));
            fatura->Next();
        }

        // Body: each line counted, and past the page's limit the next page.
        TQuery* item = f.Q_Item_Nota;
        // The new text has to be in place before the parameter is set, since the parameters come
        // from the statement.
        item->Close();
        item->SQL().Clear();
        item->SQL().SetText(f.Q_Item_Nota_Frig->SQL().Text());
        item->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencial);
        item->Open();
        QString tipoFreteItem;
        for (item->First(); !item->Eof(); item->Next()) {
            corpo.Avanca();
            // Overwritten by each row, so the last row's type is the one that selects the freight
            // below; it stays empty when the note has no items.
            tipoFreteItem = Texto(item, "tipo_frete");
            ImprimeLinhaCorpo(f, m, corpo, continuacao, suframa);
        }

        // Remarks in pieces of 143, each a body line.
        TQuery* obs = f.Q_Observacao;
        obs->Close();
        obs->SQL().Clear();
        // Both counts are read as they stand, without opening the queries here. One positive count
        // is enough to choose the other remarks statement.
        const bool semDistribuicao =
            Valor(f.Q_VerificaMarchant, "quantidade") <= 0 && Valor(f.Q_VerificaDistribuicao, "Quantidade") <= 0;
        obs->SQL().SetText(semDistribuicao ? f.Q_Observacao_MetodoC->SQL().Text() : f.Q_ObservacaoMarchant->SQL().Text());
        obs->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(sequencial);
        obs->Open();
        for (obs->First(); !obs->Eof(); obs->Next()) {
            // A remark of 300 characters takes three body lines, of 143, 143 and 14; a blank one
            // takes none. Each piece advances the cursor first, so a remark can also continue on
            // the next page.
            for (QString resto = JuntaLinhas(Texto(obs, "OBSERVACAO")); !resto.trimmed().isEmpty();
                 resto.remove(0, kLarguraObservacao)) {
                corpo.Avanca();
                rd.Imp(corpo.linha, m.colunaObservacao, resto.left(kLarguraObservacao));
            }
        }

        TQuery* frete = f.Q_Frete;
        // Reads `tipoFreteItem` by reference, so it has to be called after the item loop has set
        // it.
        auto abreFrete = [&] {
            frete->Close();
            frete->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencial);
            frete->ParamByName(QStringLiteral("TIPO_FRETE")).SetAsString(tipoFreteItem);
            frete->Open();
        };
        abreFrete();
        ImprimeFreteCorpo(f, m, corpo, empresa.uf);

        // The foot, once, on the last page.
        TQuery* par = f.Q_Parametros;
        // Opened for the session's company, which need not be the company that decided the
        // hand-over. The foot reads the freight parameter and PERCENTUAL_BASE from it.
        par->Close();
        par->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
        par->Open();
        abreFrete();
        ImprimeRodape(f, m, suframa, numeroTexto);
    });
}

} // namespace leiaute
} // namespace kaldo
