/*
 * Building blocks with which the outgoing invoice layouts compose a page, each printing one block
 * at positions the layout passes in. They share the queries of the notes screen, so order matters:
 * the body must load Q_Item_Nota before the minimum-price list walks it again. A TCorpo carries
 * the current line and row count through body, remarks and freight phrase. The freight type the
 * body returns feeds FreteRodape, whose text in turn goes to ImprimeTotais.
 */
#include "layouts/outgoing/U_Leiaute_Ajudas.h"

#include "core/Rotinas.h"
#include "core/U_KALDO.h"
#include "core/U_KALDO_SQL.h"
#include "invoiced_notes/U_Nota_Faturada.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"

namespace kaldo::leiaute {

using namespace vcl;

// Both pointer levels are checked, so layouts can use the returned reference without further
// tests. The screen still belongs to the caller.
TF_Nota_Faturada& TelaDasNotas(TF_Nota_Faturada** F_Nota_Faturada) {
    if (!F_Nota_Faturada || !*F_Nota_Faturada) throw Exception(QStringLiteral("Tela de notas faturadas não informada"));
    return **F_Nota_Faturada;
}

QString Txt(TDataSet* ds, const char* c) { return Texto(ds, c); }
double Num(TDataSet* ds, const char* c) { return Valor(ds, c); }
QString Moeda(double v) { return Dinheiro(v); }
QString MoedaFrase(double v) { return FormatFloat(QStringLiteral("#,###,##0.00"), v); }

std::unique_ptr<TQuery> Consulta(const QString& texto) { return NovaConsulta(texto); }

// Starts from the dataset's current row without rewinding, so the caller must have positioned it,
// as AbreFatura does. There is no limit on the lines used.
void ImprimeParcelasCorridas(TRDprint& rd, TDataSet* parcelas, int linha) {
    constexpr int kFimParcelas = 146;
    int coluna = 1;
    for (; !parcelas->Eof(); parcelas->Next()) {
        const QString texto = Txt(parcelas, "numero_titulo") + QStringLiteral("  ") + Data(parcelas, "data_vencimento") +
                              QStringLiteral("  ") + Moeda(Num(parcelas, "valor"));
        // With texts of 30 characters, instalments start at columns 1, 41 and 81; the fourth would
        // need 121 + 30 = 151, beyond 146, and goes to column 1 of the next line.
        if (coluna + texto.size() > kFimParcelas) {
            ++linha;
            coluna = 1;
        }
        rd.Imp(linha, coluna, texto);
        coluna += static_cast<int>(texto.size()) + 10;
    }
}

void PreparaPagina(TRDprint& rd, int linhas, int colunas, bool oitoLinhasPorPolegada) {
    rd.SetTamanhoQteLinhas(linhas);
    rd.SetTamanhoQteColunas(colunas);
    rd.SetTamanhoQteLPP(oitoLinhasPorPolegada ? Oito : Seis);
    rd.SetFonteTamanhoPadrao(S20cpp);
    rd.SetUsaGerenciadorImpr(true);
}

// A style of zero means the job's default font and takes the plain call.
void Imp(TRDprint& rd, TPosicao p, const QString& texto, unsigned estilo) {
    if (estilo)
        rd.ImpF(p.linha, p.coluna, texto, estilo);
    else
        rd.Imp(p.linha, p.coluna, texto);
}

// Prints a right-aligned text without sending its leading blanks, moving the column by as many so
// the digits stay in place: four blanks before "1,00" at column 100 print "1,00" at 104.
void ImpSemBrancos(TRDprint& rd, int linha, int coluna, const QString& texto) {
    // The loop stops before the last character, so an all-blank text still prints one blank. The
    // size is signed, so an empty text gives -1 and skips the loop.
    qsizetype brancos = 0;
    while (brancos < texto.size() - 1 && texto.at(brancos) == u' ') ++brancos;
    rd.Imp(linha, coluna + static_cast<int>(brancos), texto.mid(brancos));
}

// The style applies to the description alone; the code beside it is printed plain.
void ImprimeNatureza(TRDprint& rd, TDataSet* nota, TPosicao natureza, TPosicao cfop, unsigned estilo) {
    Imp(rd, natureza, Txt(nota, "DESCRICAO_NATUREZA_OPERACAO").left(40), estilo);
    Imp(rd, cfop, Cfop(Txt(nota, "CODIGO_NATUREZA_OPERACAO")));
}

void ImprimeCliente(TRDprint& rd, TDataSet* nota, const TPosicoesCliente& p) {
    const QString tipoPessoa = Txt(nota, "tipo_pessoa");
    Imp(rd, p.nome, Txt(nota, "NOME_CLIENTE"));
    Imp(rd, p.documento, NumeroFiscal(Txt(nota, "CGC_CLIENTE"), tipoPessoa));
    Imp(rd, p.emissao, Data(nota, "DATA_EMISSAO"));
    Imp(rd, p.endereco, Txt(nota, "ENDERECO_CLIENTE"));
    Imp(rd, p.bairro, Txt(nota, "BAIRRO_CLIENTE"));
    Imp(rd, p.cep, Txt(nota, "CEP_CLIENTE"));
    Imp(rd, p.saida, Data(nota, "DATA_SAIDA"));
    Imp(rd, p.cidade, Txt(nota, "CIDADE_CLIENTE"));
    Imp(rd, p.fone, Txt(nota, "FONE_CLIENTE"));
    Imp(rd, p.uf, Txt(nota, "UF_CLIENTE"));
    // Person type E prints ISENTO whatever registration is stored.
    Imp(rd, p.inscricao,
        tipoPessoa == QLatin1String("E") ? QStringLiteral("ISENTO") : Txt(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
    // Line zero means the form has no field for the time.
    if (p.hora.linha > 0) Imp(rd, p.hora, Txt(nota, "HORA_SAIDA"));
}

void ImprimeTransporte(TRDprint& rd, TDataSet* nota, const TPosicoesTransporte& p) {
    Imp(rd, p.transportadora, Txt(nota, "razao_social_transportadora"));
    Imp(rd, p.tipoFrete, Txt(nota, "tipo_frete"));
    Imp(rd, p.placa, Txt(nota, "PLACA_VEICULO"), p.estiloPlaca);
    Imp(rd, p.cgc, Txt(nota, "cgc_transportadora"));
    Imp(rd, p.endereco, Txt(nota, "endereco_transportadora"));
    Imp(rd, p.cidade, Txt(nota, "cidade_transportadora"));
    Imp(rd, p.uf, Txt(nota, "uf_transportadora"));
    Imp(rd, p.inscricao, Txt(nota, "inscricao_estadual_transp"));
    // A zero count leaves the field blank instead of printing 0.
    if (Num(nota, "quantidade_volumes") != 0) Imp(rd, p.volumes, Txt(nota, "quantidade_volumes"));
    Imp(rd, p.especie, Txt(nota, "especie_volumes"));
    Imp(rd, p.marca, Txt(nota, "marca"));
    // Both weights share this format; a width of zero or less leaves the text unaligned.
    const auto peso = [&](const char* campo) {
        const QString texto = FormatFloat(QStringLiteral("###.00"), Num(nota, campo));
        return p.larguraPesos > 0 ? AlinhaDireita(texto, p.larguraPesos) : texto;
    };
    Imp(rd, p.pesoBruto, peso("peso_bruto"));
    Imp(rd, p.pesoLiquido, peso("peso_liquido"));
    Imp(rd, p.pedido, QStringLiteral("Pedido No. - ") + Txt(nota, "Numero_Pedido"));
}

// Reads the company of the row under the cursor in the notes list, not of a note being printed. It
// returns 0 when the note is not found, so a test for a specific company then fails and the
// ordinary path is taken.
double EmpresaNotaCorrente(TF_Nota_Faturada& f) {
    auto q = Consulta(QStringLiteral("SELECT /*PRG#4492*/ CODIGO_EMPRESA FROM KALDO_MAT.NOTA_SAIDA"
                                     " WHERE SEQUENCIAL_NOTA_SAIDA = :nota_saida"));
    q->ParamByName(QStringLiteral("nota_saida")).SetAsFloat(Num(f.Q_Nota_Fiscal, "SEQUENCIAL_NOTA_SAIDA"));
    q->Open();
    return q->IsEmpty() ? 0 : Num(q.get(), "codigo_empresa");
}

// Returns the screen's own query, opened on its first row and ready for ImprimeParcelasCorridas;
// the caller must not delete it.
TQuery* AbreFatura(TF_Nota_Faturada& f, TDataSet* nota) {
    TQuery* fatura = f.Q_Fatura;
    fatura->Close();
    fatura->ParamByName(QStringLiteral("Sequencial_Nota_Saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    fatura->Open();
    fatura->First();
    return fatura;
}

// Prints each item row as one of three kinds: free text when code and remark are both empty, a
// remark when just the code is empty, otherwise a product. It returns the freight type of the last
// row, or an empty string without rows, and leaves Q_Item_Nota open for ImprimePauta.
QString ImprimeCorpo(TF_Nota_Faturada& f, TRDprint& rd, TDataSet* nota, TCorpo& corpo, const TColunasCorpo& c,
                     bool suframa) {
    TQuery* item = f.Q_Item_Nota;
    item->Close();
    item->SQL().Clear();
    item->SQL().SetText(f.Q_Item_Nota_Frig->SQL().Text());
    // Bound after the SQL is replaced, because the parameter belongs to the new text.
    item->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    item->Open();
    item->First();
    // One # per digit of the code column, so a width of 5 gives "#####", which adds no leading
    // zeros.
    const QString formatoCodigo(c.larguraCodigo, QLatin1Char('#'));
    QString tipoFreteItem;
    for (; !item->Eof(); item->Next()) {
        corpo.Avanca();
        tipoFreteItem = Txt(item, "tipo_frete");
        const QString codigo = Txt(item, "codigo_produto");
        const QString observacao = Txt(item, "observacao_corpo");
        if (codigo.isEmpty() && observacao.isEmpty()) {
            const QString descricao = Txt(item, "DESCRICAO");
            // With semPonto set, a lone "." is a placeholder and is not printed, but its total
            // below still is.
            if (!c.semPonto || descricao != QLatin1String("."))
                rd.Imp(corpo.linha, c.texto, descricao.left(c.larguraTexto));
            if (Num(item, "TOTAL_ITEM") > 0) rd.Imp(corpo.linha, c.totalTexto, f.RetRec(Moeda(Num(item, "TOTAL_ITEM")), 10));
        } else if (codigo.isEmpty()) {
            // The discount is placed by corpo.linha as it stands after this call, so it must
            // follow the remark.
            ImprimeObservacaoCorpo(rd, corpo, observacao, c.observacaoCorpo);
            if (Num(item, "DESCONTO_SUFRAMA") != 0)
                rd.Imp(corpo.linha, c.totalTexto, EspacosEsquerda(Moeda(Num(item, "DESCONTO_SUFRAMA")), 10));
        } else {
            const QString quantidade = f.RetRec(FormatFloat(QStringLiteral("00#.###"), Num(item, "QUANTIDADE")), 7);
            const QString peso = EspacosEsquerda(FormatFloat(QStringLiteral("#####.00"), Num(item, "PESO_LIQUIDO")), 7);
            // An item with a billing unit shows its quantity in place of its weight, unless the
            // form declares semQuantidade.
            const bool faturamento = !c.semQuantidade && !Txt(item, "CODIGO_UNIDADE_MEDIDA_FATURAM").isEmpty();
            rd.Imp(corpo.linha, c.codigo,
                   f.RetRec(FormatFloat(formatoCodigo, Num(item, "CODIGO_PRODUTO")), c.larguraCodigo));
            rd.Imp(corpo.linha, c.descricao, Txt(item, "DESCRICAO").left(c.larguraDescricao));
            // Column zero means the form has no such column; the same holds for classificacao.
            if (c.quantidade && Num(item, "QUANTIDADE") != 0) rd.Imp(corpo.linha, c.quantidade, quantidade);
            if (c.classificacao) rd.Imp(corpo.linha, c.classificacao, Txt(item, "CODIGO_CLASSIFICACAO").left(5));
            rd.Imp(corpo.linha, c.situacao, Txt(item, "CODIGO_SITUACAO_TRIBUTARIA"));
            rd.Imp(corpo.linha, c.unidade, Txt(item, "CODIGO_UNIDADE_MEDIDA").left(3));
            if (!faturamento)
                rd.Imp(corpo.linha, c.peso, peso);
            else
                rd.Imp(corpo.linha, c.quantidadeNoPeso ? c.peso : c.quantidade, quantidade);
            const QString unitario = f.RetRec(Moeda(Num(item, "VALOR_UNITARIO")), 10);
            if (c.unitarioSemBrancos)
                ImpSemBrancos(rd, corpo.linha, c.unitario, unitario);
            else
                rd.Imp(corpo.linha, c.unitario, unitario);
            rd.Imp(corpo.linha, c.total, f.RetRec(Moeda(Num(item, "TOTAL_ITEM")), 10));
            // Suframa notes leave the tax rate blank.
            if (!suframa) rd.Imp(corpo.linha, c.aliquota, FormatFloat(QStringLiteral("#0.0"), Num(item, "ALIQUOTA_ICMS")));
        }
    }
    return tipoFreteItem;
}

// Picks the remark SQL by two counts: both zero or less takes Q_Observacao_MetodoC, either one
// positive takes Q_ObservacaoMarchant. The count queries are read as they stand and the key comes
// from Q_Imprime_Nota, so all three must already be on the note being printed.
void AbreObservacao(TF_Nota_Faturada& f) {
    TQuery* obs = f.Q_Observacao;
    obs->Close();
    obs->SQL().Clear();
    const bool semDistribuicao =
        Num(f.Q_VerificaMarchant, "quantidade") <= 0 && Num(f.Q_VerificaDistribuicao, "Quantidade") <= 0;
    obs->SQL().SetText(semDistribuicao ? f.Q_Observacao_MetodoC->SQL().Text() : f.Q_ObservacaoMarchant->SQL().Text());
    obs->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(Num(f.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
    obs->Open();
    obs->First();
}

// Moves down one line before the remarks, even when there are none, so what follows stays clear of
// the last item row.
void ImprimeObservacoes(TF_Nota_Faturada& f, TRDprint& rd, TCorpo& corpo, int largura, int coluna) {
    ++corpo.linha;
    AbreObservacao(f);
    TQuery* obs = f.Q_Observacao;
    for (obs->First(); !obs->Eof(); obs->Next()) ImprimeObservacao(rd, corpo, Txt(obs, "OBSERVACAO"), largura, coluna);
}

void ImprimeFraseFrete(TRDprint& rd, TDataSet* nota, TCorpo& corpo, int espacamento, int coluna) {
    // A short body gets an extra line before the phrase, and a full one gives it up to save space:
    // with a spacing of 10, a count of 9 moves down and a count of 10 does not. The move happens
    // without freight too.
    if (corpo.contador < espacamento) ++corpo.linha;
    if (Num(nota, "FRETE") > 0) {
        // The phrase counts as a row and so weighs on the limit tested by ImprimeCorpoInteiro.
        ++corpo.contador;
        rd.Imp(corpo.linha, coluna,
               QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") +
                   MoedaFrase(Num(nota, "FRETE")));
    }
}

QString ImprimeCorpoInteiro(TF_Nota_Faturada& f, TRDprint& rd, TDataSet* nota, TExecucaoNotas& execucao, int linha,
                            const TColunasCorpo& c, bool suframa, const TFimCorpo& fim) {
    TCorpo corpo;
    corpo.linha = linha;
    const QString tipoFreteItem = ImprimeCorpo(f, rd, nota, corpo, c, suframa);
    ImprimeObservacoes(f, rd, corpo, fim.larguraObservacao, fim.colunaTexto);
    ImprimeFraseFrete(rd, nota, corpo, fim.espacamento, fim.colunaTexto);
    // Tested last because the freight phrase can still raise the count. A note exactly at the
    // limit passes: with 20, a count of 20 is accepted and 21 refused.
    if (corpo.contador > fim.limite) execucao.Recusa(QStringLiteral("A nota possui mais itens que o permitido!"));
    return tipoFreteItem;
}

// Needs the freight type returned by ImprimeCorpo for the same note. The company parameter comes
// from EmpresaAtual, not from the note's row.
QString FreteRodape(TF_Nota_Faturada& f, TDataSet* nota, const QString& tipoFreteItem) {
    TQuery* par = f.Q_Parametros;
    par->Close();
    par->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    par->Open();
    TQuery* frete = f.Q_Frete;
    frete->Close();
    frete->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    frete->ParamByName(QStringLiteral("TIPO_FRETE")).SetAsString(tipoFreteItem);
    frete->Open();
    // Both conditions must hold to hide the freight: with the parameter at 0 but a freight type of
    // 1, or with any nonzero parameter, the note's amount is printed.
    const bool semFrete = Num(par, "imprime_frete_nota") == 0 && Num(frete, "tipo_frete") != 1;
    return semFrete ? QStringLiteral("0,00") : Moeda(Num(nota, "FRETE"));
}

// Prints two rows of five amounts over the same five columns. The freight arrives already
// formatted, normally from FreteRodape, and the second amount of the lower row is a constant 0,00.
// With substituicaoZero the two substitution amounts are zeroed whatever the note holds.
void ImprimeTotais(TRDprint& rd, TDataSet* nota, const QString& frete, int linha1, int linha2, const int (&c)[5],
                   bool substituicaoZero, unsigned estilo) {
    const QString zero = QStringLiteral("0,00");
    const QString primeira[5] = {Moeda(Num(nota, "BASE_ICMS")), Moeda(Num(nota, "IMPOSTO_ICMS")),
                                 substituicaoZero ? zero : Moeda(Num(nota, "BASE_ICMS_SUBSTITUICAO")),
                                 substituicaoZero ? zero : Moeda(Num(nota, "IMPOSTO_ICMS_SUBSTITUICAO")),
                                 Moeda(Num(nota, "total_produtos"))};
    for (int i = 0; i < 5; ++i) Imp(rd, {linha1, c[i]}, primeira[i], estilo);
    const QString segunda[5] = {frete, zero, Moeda(Num(nota, "despesas_acessorias")), Moeda(Num(nota, "VALOR_TOTAL_IPI")),
                                Moeda(Num(nota, "valor_total"))};
    for (int i = 0; i < 5; ++i) Imp(rd, {linha2, c[i]}, segunda[i], estilo);
}

// Reads the list's current row, so that row must be the note being printed. Without a SIF the
// result is empty, and the caller has no sentence to print.
QString LinhaOrigem(TF_Nota_Faturada& f) {
    TQuery* grade = f.Q_Nota_Fiscal;
    const QString sif = Txt(grade, "SIF");
    if (sif.isEmpty()) return {};
    return QStringLiteral("MERCADORIA PRODUZIDA POR ") +
           NomeProdutor(Num(grade, "CODIGO_EMPRESA"), Txt(grade, "RAZAO_SOCIAL_EMPRESA")) + QStringLiteral(" SIF ") + sif;
}

void ImprimeResumo(TF_Nota_Faturada& f, TRDprint& rd, TDataSet* nota, int linha, const int (&c)[5],
                   int larguraObservacao) {
    TQuery* resumo = f.Q_Resumo;
    resumo->Close();
    resumo->ParamByName(QStringLiteral("Sequencial_nota_saida")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    resumo->Open();
    for (resumo->First(); !resumo->Eof(); resumo->Next(), ++linha) {
        rd.Imp(linha, c[0], AlinhaDireita(Txt(resumo, "CODIGO_NATUREZA_OPERACAO"), 7));
        rd.Imp(linha, c[1], AlinhaDireita(MoedaFrase(Num(resumo, "BASE_CALCULO")), 12));
        rd.Imp(linha, c[2], AlinhaEsquerda(Txt(resumo, "OBSERVACAO"), larguraObservacao));
        rd.Imp(linha, c[3], AlinhaDireita(MoedaFrase(Num(resumo, "IMPOSTO_DEBITADO")), 12));
        rd.Imp(linha, c[4], FormatFloat(QStringLiteral("##0.00"), Num(resumo, "Aliquota")));
    }
}

// Lists items whose table price is above the invoiced unit value. It rereads Q_Item_Nota, so
// ImprimeCorpo must have opened it for this note, and leaves it at the end.
void ImprimePauta(TF_Nota_Faturada& f, TRDprint& rd, const TPauta& p) {
    Variant tabela;
    // The layout's own query overrides the configured price table; if it finds no row, tabela
    // stays an empty Variant.
    if (p.sqlTabela.isEmpty()) {
        tabela = BuscaConfiguracao(QStringLiteral("tabela_pauta"));
    } else {
        auto q = Consulta(p.sqlTabela);
        q->Open();
        if (!q->IsEmpty()) tabela = q->FieldByName(QStringLiteral("tabela_pauta"))->Value();
    }
    TQuery* item = f.Q_Item_Nota;
    int listados = 0;
    for (item->First(); !item->Eof(); item->Next()) {
        TQuery* pauta = f.Q_VerificaPauta;
        pauta->Close();
        pauta->ParamByName(QStringLiteral("Sequencial_Produto")).SetAsFloat(Num(item, "Sequencial_Produto"));
        pauta->ParamByName(QStringLiteral("Sequencial_Tabela_Preco")).SetValue(tabela);
        pauta->Open();
        // An equal price does not count as below the table, so such an item is skipped.
        if (pauta->IsEmpty() || Num(pauta, "PRECO") <= Num(item, "VALOR_UNITARIO")) continue;
        ++listados;
        if (listados > 12) continue;   // counted, not listed
        const int primeiro = p.linhasPrimeiroBloco > 0 ? p.linhasPrimeiroBloco : p.linhasBloco;
        // With 2 rows in the first block and 3 in the others, the sixth item gives block 1 + (6 -
        // 1 - 2) / 3 = 2 and row 3 % 3 = 0, the top of the third block. linhasBloco is the divisor
        // and must be positive.
        const int bloco = listados <= primeiro ? 0 : 1 + (listados - 1 - primeiro) / p.linhasBloco;
        const int linha = listados <= primeiro ? listados - 1 : (listados - 1 - primeiro) % p.linhasBloco;
        // Only blocks 0 to 3 are printed. With two rows per block, the ninth item gives 1 + (9 - 1
        // - 2) / 2 = 4 and is left out.
        if (bloco >= 4) continue;
        // Later blocks may have their own heading and product lines; zero there falls back to
        // those of the first block.
        const int cabecalho = bloco > 0 && p.linhaCabecalhoSeguintes > 0 ? p.linhaCabecalhoSeguintes : p.linhaCabecalho;
        const int produto = (bloco > 0 && p.linhaProdutoSeguintes > 0 ? p.linhaProdutoSeguintes : p.linhaProduto) + linha;
        if (listados == 1) rd.Imp(p.linhaTitulo, p.colunaTitulo, QStringLiteral("Pauta Fiscal:"));
        if (linha == 0) rd.Imp(cabecalho, p.codigo[bloco], QStringLiteral("Produto   Valor Pauta"));
        rd.Imp(produto, p.codigo[bloco], AlinhaDireita(Txt(item, "CODIGO_PRODUTO"), 7));
        rd.Imp(produto, p.preco[bloco], AlinhaDireita(MoedaFrase(Num(pauta, "PRECO")), 12));
    }
}

// Prints up to eight distinct classifications, four to a line: the sixth has n = 5 and goes to the
// second line, second column. The number in programa just fills the tag in the SQL comment.
void ImprimeClassificacoes(TRDprint& rd, TDataSet* nota, int linha, const int (&colunas)[4], int programa) {
    auto cf = Consulta(QStringLiteral(
        "SELECT /*PRG#%1*/ DISTINCT CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM CLASSIFICACAO_FISCAL\n"
        "  FROM KALDO_FIS.CLASSIFICACAO_FISCAL CF, KALDO_VEN.PRODUTO P, KALDO_VEN.ITEM_SAIDA_PRODUTO I\n"
        " WHERE CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
        "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        " ORDER BY 1, 2").arg(programa));
    cf->ParamByName(QStringLiteral("SEQ_NOTA")).SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_SAIDA"));
    cf->Open();
    int n = 0;
    for (cf->First(); !cf->Eof() && n < 8; cf->Next(), ++n)
        rd.Imp(linha + n / 4, colunas[n % 4],
               Txt(cf.get(), "CODIGO_CLASSIFICACAO") + u'-' + Txt(cf.get(), "CLASSIFICACAO_FISCAL"));
}

// Finds the driver through the note's load list and prints nothing when the join gives no row. The
// width covers the label too: its 11 characters leave 29 of 40 for the name.
void ImprimeMotorista(TRDprint& rd, TDataSet* nota, int linha, int coluna, int largura) {
    auto m = Consulta(QStringLiteral(
        "SELECT /*PRG#4492*/ R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA\n"
        "  FROM KALDO_VEN.ROMANEIO R, KALDO_RH.FUNCIONARIO F\n"
        " WHERE R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO\n"
        "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    m->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(Num(nota, "SEQUENCIAL_ROMANEIO"));
    m->Open();
    if (!m->IsEmpty()) rd.Imp(linha, coluna, (QStringLiteral("Motorista: ") + Txt(m.get(), "NOME_MOTORISTA")).left(largura));
}

} // namespace kaldo::leiaute
